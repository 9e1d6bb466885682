#include "logo/backup_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "logo/database_location.h"
#include "logo/messages.h"
#include "logo/replacing_file_writer.h"

namespace logo {
namespace {

// A file's bytes. The storage is not zeroed before the reads fill it: for a large database
// that would be a pass over all of its bytes for nothing.
struct FileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;

  [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
};

// The whole file at path, read in large pieces; nothing when it is not a regular file that
// opens and reads to its end (a directory, a device, a read error).
std::optional<FileBytes> ReadWholeFile(const std::string& path) {
  // Without O_NONBLOCK a FIFO at the path would block the open until some writer came; a
  // regular file reads the same either way.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
  std::size_t capacity = static_cast<std::size_t>(status.st_size) + 1;
  FileBytes file{std::make_unique_for_overwrite<std::uint8_t[]>(capacity), 0};
  while (true) {
    if (file.size == capacity) {
      capacity += kPiece;
      auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
      std::copy_n(file.data.get(), file.size, larger.get());
      file.data = std::move(larger);
    }
    const ssize_t got = ::read(fd, file.data.get() + file.size, capacity - file.size);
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
    file.size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return file;
}

}  // namespace

bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui) {
  std::optional<std::string> path = LocateDatabase(ui);
  if (!path) {
    return false;
  }
  state.path = std::move(*path);

  const std::optional<FileBytes> file = ReadWholeFile(state.path);
  if (!file) {
    ui.ShowMessage(messages::kCouldNotReadDatabase);
    return false;
  }
  const std::optional<DatabaseView> database = ViewDatabase(file->bytes());
  if (!database) {
    ui.ShowMessage(messages::kDatabaseTooShort);
    return false;
  }

  std::copy(database->header.begin(), database->header.end(), state.header.begin());
  // The count in the header does not limit the records: they run to the end of the file.
  for (std::size_t i = 0; i < database->RecordCount(); ++i) {
    const LogoRecord& record = store.collection.AppendStoredRecord(database->Record(i));
    ui.AddPictureMenuItem(record.NameView());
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
