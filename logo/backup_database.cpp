#include "logo/backup_database.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "logo/database_location.h"
#include "logo/messages.h"
#include "logo/posix_file.h"
#include "logo/replacing_file_writer.h"

namespace logo {
namespace {

// Continues checksum over the bytes of fd from begin up to end or the end of the file,
// whichever comes first; nothing on a read error.
std::optional<std::uint32_t> ContinueChecksumOfRange(int fd, off_t begin, off_t end,
                                                     std::uint32_t checksum) {
  std::array<std::uint8_t, 64 * 1024> buffer{};
  while (begin < end) {
    const auto want = std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(end - begin));
    const std::optional<std::size_t> got =
        ReadUpTo(fd, begin, std::span<std::uint8_t>(buffer).first(want));
    if (!got) {
      return std::nullopt;
    }
    checksum = ContinueChecksum(checksum, std::span<const std::uint8_t>(buffer).first(*got));
    if (*got < want) {
      break;
    }
    begin += static_cast<off_t>(*got);
  }
  return checksum;
}

// What reading a database yields when it succeeds.
struct DatabaseContents {
  DatabaseHeader header{};
  LogoCollection records;
  FileIdentity identity;
};

enum class ReadDatabaseError { kCouldNotRead, kTooShort, kTooLarge };

// The database at path: its header and every whole record from the end of its record list
// to the end of the file, read straight into the records' storage. Fails when the path is
// not a regular file that opens and reads to its end (a directory, a FIFO, a device, a read
// error), or when the file is too short for the header and the count.
std::variant<DatabaseContents, ReadDatabaseError> ReadDatabase(const std::string& path,
                                                               DatabaseUse use) {
  const bool take_checksum = use == DatabaseUse::kToEdit;
  const FileForReading opened = OpenForReading(path);
  if (opened.result != OpenResult::kOpened) {
    return ReadDatabaseError::kCouldNotRead;
  }
  const FileDescriptor& file = opened.file;
  const struct stat& status = opened.status;
  std::array<std::uint8_t, kDatabasePrefixBytes> prefix{};
  const std::optional<std::size_t> prefix_size = ReadUpTo(file.Get(), 0, prefix);
  if (!prefix_size) {
    return ReadDatabaseError::kCouldNotRead;
  }
  if (*prefix_size < prefix.size()) {
    return ReadDatabaseError::kTooShort;
  }
  DatabaseContents contents;
  std::copy_n(prefix.begin(), kDatabaseHeaderBytes, contents.header.begin());
  std::uint32_t checksum = take_checksum ? ContinueChecksum(0, prefix) : 0;

  // The count in the header does not limit the records: they run to the end of the file, and
  // a list reaching past the end leaves none.
  auto offset = static_cast<off_t>(RecordsOffset(StoredRecordCount(prefix)));
  // The list and the gap are not used, but they are part of what a later save compares.
  if (take_checksum) {
    const std::optional<std::uint32_t> through_list =
        ContinueChecksumOfRange(file.Get(), kDatabasePrefixBytes, offset, checksum);
    if (!through_list) {
      return ReadDatabaseError::kCouldNotRead;
    }
    checksum = *through_list;
  }
  // Each read fills the room left in the collection's last block, which holds whole records,
  // so only the end of the file leaves a partial record, and that is not one.
  while (true) {
    // The records' storage is the one thing the load allocates as the file goes on; a file
    // larger than the memory at hand is told as such instead of ending the program.
    std::span<std::uint8_t> room;
    try {
      room = contents.records.FreeTailBytes();
    } catch (const std::bad_alloc&) {
      return ReadDatabaseError::kTooLarge;
    }
    const std::optional<std::size_t> got = ReadUpTo(file.Get(), offset, room);
    if (!got) {
      return ReadDatabaseError::kCouldNotRead;
    }
    if (take_checksum) {
      checksum = ContinueChecksum(checksum, room.first(*got));
    }
    contents.records.CommitStoredRecords(*got / kRecordBytes);
    if (*got < room.size()) {
      contents.identity =
          IdentityOf(status, take_checksum ? std::optional(checksum) : std::nullopt);
      return contents;
    }
    offset += static_cast<off_t>(*got);
  }
}

}  // namespace

bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui) {
  std::optional<std::string> path = LocateDatabase(ui);
  if (!path) {
    return false;
  }
  return LoadDatabaseAt(*path, state, store, ui);
}

bool LoadDatabaseAt(const std::string& path, DatabaseState& state, LogoStore& store,
                    UserInterface& ui, DatabaseUse use) {
  state.path = path;

  std::variant<DatabaseContents, ReadDatabaseError> read = ReadDatabase(state.path, use);
  if (const auto* error = std::get_if<ReadDatabaseError>(&read)) {
    switch (*error) {
      case ReadDatabaseError::kCouldNotRead:
        ui.ShowMessage(messages::kCouldNotReadDatabase);
        break;
      case ReadDatabaseError::kTooShort:
        ui.ShowMessage(messages::kDatabaseTooShort);
        break;
      case ReadDatabaseError::kTooLarge:
        ui.ShowMessage(messages::kDatabaseTooLarge);
        break;
    }
    return false;
  }
  // The whole file was read before anything is kept, so a read that fails half way leaves
  // the collection, the header and the picture menu as they were.
  DatabaseContents& contents = std::get<DatabaseContents>(read);
  state.header = contents.header;
  state.file_as_known = contents.identity;
  const std::int32_t first_loaded = store.collection.Count();
  store.collection.AppendAll(std::move(contents.records));
  for (std::int32_t i = first_loaded; i < store.collection.Count(); ++i) {
    ui.AddPictureMenuItem(store.collection.RecordAt(i)->NameView());
  }
  ui.RefreshMenuBar();
  if (store.SelectRecord(0)) {
    ui.RepaintPreview();
  }
  return true;
}

bool SaveDatabase(DatabaseState& state, const LogoStore& store, UserInterface& ui,
                  const BeforeWriting& before_writing, const DatabaseLock* held_lock) {
  // The count is stored in 16 bits; a larger one would wrap and the file would disagree with
  // its own record list.
  if (static_cast<std::size_t>(store.collection.Count()) > kMaxDatabaseRecords) {
    ui.ShowMessage(messages::kTooManyPicturesToSave);
    return false;
  }
  const std::vector<std::uint8_t> file = EncodeDatabase(state.header, store.collection);
  // Held from the check below to the end of the write, so that no other program's save
  // comes between them. A file not there yet (or none that locks) has nobody to wait for.
  LockAttempt own_lock;
  if (held_lock == nullptr) {
    LockWaiting waiting;
    waiting.longest = kSaveLockWait;
    own_lock = LockDatabase(state.path, LockMode::kExclusive, waiting);
    if (own_lock.result == LockResult::kBusy) {
      ui.ShowMessage(messages::kDatabaseBusy);
      return false;
    }
  }
  // The handheld's synchronisation, or another Logoscope, may have written the file since it
  // was read: replacing it then loses their pictures, so the user decides. A file that is gone
  // loses nothing, and one this program never read has nothing to compare with.
  const ReplaceCheck unchanged_or_confirmed = [&state, &ui, &before_writing](
                                                  const FileIdentity* old_file,
                                                  std::span<const std::uint8_t> old_contents) {
    const bool goes_ahead = old_file == nullptr || !state.file_as_known ||
                            *old_file == *state.file_as_known ||
                            ui.AskYesNo(messages::kDatabaseChangedSinceRead);
    if (goes_ahead && before_writing) {
      before_writing(old_file, old_contents);
    }
    return goes_ahead;
  };
  const ReplaceFileOutcome outcome = ReplaceFileContents(state.path, file, unchanged_or_confirmed);
  switch (outcome.result) {
    case ReplaceFileResult::kReplaced:
      state.file_as_known = outcome.written;
      ui.ShowMessage(messages::kReinstallDatabase);
      return true;
    case ReplaceFileResult::kCouldNotCreate:
      ui.ShowMessage(messages::kCouldNotOpenDatabaseForWriting);
      return false;
    case ReplaceFileResult::kCouldNotWrite:
      ui.ShowMessage(messages::kCouldNotWriteDatabase);
      return false;
    case ReplaceFileResult::kDamaged:
      ui.ShowMessage(messages::kDatabaseMayBeDamaged);
      return false;
    case ReplaceFileResult::kDeclined:
      return false;
  }
  return false;
}

}  // namespace logo
