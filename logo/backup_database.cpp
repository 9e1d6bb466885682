#include "logo/backup_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "logo/database_location.h"
#include "logo/messages.h"
#include "logo/replacing_file_writer.h"

namespace logo {
namespace {

// The whole file at path, read in large pieces; nothing when it is not a regular file that
// opens and reads to its end (a directory, a device, a read error).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // The size is where the reads are expected to end; one byte more lets the last read see the
  // end. Should the file grow meanwhile, the reads go on to its real end.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) {
      bytes.resize(bytes.size() + kPiece);
    }
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

}  // namespace

bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui) {
  std::optional<std::string> path = LocateDatabase(ui);
  if (!path) {
    return false;
  }
  state.path = std::move(*path);

  const std::optional<std::vector<std::uint8_t>> file = ReadWholeFile(state.path);
  if (!file) {
    ui.ShowMessage(messages::kCouldNotReadDatabase);
    return false;
  }
  const std::optional<DatabaseView> database = ViewDatabase(*file);
  if (!database) {
    ui.ShowMessage(messages::kDatabaseTooShort);
    return false;
  }

  std::copy(database->header.begin(), database->header.end(), state.header.begin());
  // The count in the header does not limit the records: they run to the end of the file.
  for (std::size_t i = 0; i < database->RecordCount(); ++i) {
    const LogoRecord& record =
        store.collection.AppendRecord(LogoRecord::FromStoredForm(database->Record(i)));
    ui.AddPictureMenuItem(record.Name());
  }
  ui.RefreshMenuBar();
  if (store.SelectRecord(0)) {
    ui.RepaintPreview();
  }
  return true;
}

bool SaveDatabase(const DatabaseState& state, const LogoStore& store, UserInterface& ui) {
  // The count is stored in 16 bits; a larger one would wrap and the file would disagree with
  // its own record list.
  if (static_cast<std::size_t>(store.collection.Count()) > kMaxDatabaseRecords) {
    ui.ShowMessage(messages::kTooManyPicturesToSave);
    return false;
  }
  const std::vector<std::uint8_t> file = EncodeDatabase(state.header, store.collection);
  switch (ReplaceFileContents(state.path, file)) {
    case ReplaceFileResult::kReplaced:
      ui.ShowMessage(messages::kReinstallDatabase);
      return true;
    case ReplaceFileResult::kCouldNotCreate:
      ui.ShowMessage(messages::kCouldNotOpenDatabaseForWriting);
      return false;
    case ReplaceFileResult::kCouldNotWrite:
      ui.ShowMessage(messages::kCouldNotWriteDatabase);
      return false;
  }
  return false;
}

}  // namespace logo
