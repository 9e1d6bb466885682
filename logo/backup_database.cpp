#include "logo/backup_database.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "logo/contents_checksum.h"
#include "logo/database_location.h"
#include "logo/messages.h"
#include "logo/posix_file.h"
#include "logo/replacing_file_writer.h"

namespace logo {
namespace {

// What reading a database yields when it succeeds.
struct DatabaseContents {
  DatabaseHeader header{};
  LogoCollection records;
  // Each record's name length, found while its bytes were still in the cache, for the
  // picture menu's entries.
  std::vector<std::uint8_t> name_lengths;
  FileIdentity identity;
};

LoadOutcome Failed(LoadResult result, int error_number = 0) {
  LoadOutcome outcome;
  outcome.result = result;
  outcome.error_number = error_number;
  return outcome;
}

LoadOutcome OpenFailed(const FileForReading& opened) {
  if (opened.result == OpenResult::kNotRegularFile) {
    LoadOutcome outcome = Failed(LoadResult::kNotRegularFile);
    outcome.file_mode = opened.status.st_mode;
    return outcome;
  }
  return Failed(LoadResult::kCouldNotOpen, opened.error_number);
}

// The first read's size: all of a small database, or the prefix, the list and the first
// records of a larger one. Its records are moved to the start of the room they were read
// into, which costs little at this size.
constexpr std::size_t kFirstReadBytes = 16 * 1024;

// The records checksummed and then made at a time: about 15 KB, which stays in the processor's
// nearest cache from the one to the other.
constexpr std::size_t kRecordsAtATime = 96;

// A database of the size the handheld gives one, a header, a record list and as many whole
// records as the list has entries, whose header and list fit kFirstReadBytes, is read in one
// call: those into a buffer of their own, the records straight into their room, so that
// nothing is moved. kNotThatShape when the file is not such a one, or its header counts other
// records after all: it is then read the general way, from its start.
enum class OneCall { kRead, kNotThatShape, kFailed /* errno says why */ };
OneCall ReadInOneCall(int fd, off_t end, ContentsChecksum* checksum, DatabaseContents& contents) {
  constexpr std::size_t kEntryAndRecordBytes = kRecordListEntryBytes + kRecordBytes;
  if (end <= static_cast<off_t>(RecordsOffset(0)) ||
      (static_cast<std::size_t>(end) - RecordsOffset(0)) % kEntryAndRecordBytes != 0) {
    return OneCall::kNotThatShape;
  }
  const std::size_t count =
      (static_cast<std::size_t>(end) - RecordsOffset(0)) / kEntryAndRecordBytes;
  const std::size_t records_at = RecordsOffset(count);
  if (records_at > kFirstReadBytes) {
    return OneCall::kNotThatShape;
  }
  std::span<std::uint8_t> room;
  try {
    room = contents.records.FreeTailBytes();
  } catch (const std::bad_alloc&) {
    return OneCall::kNotThatShape;  // the general way tells it
  }
  if (room.size() < count * kRecordBytes) {
    return OneCall::kNotThatShape;
  }
  std::array<std::uint8_t, kFirstReadBytes> head;
  const std::optional<std::size_t> got =
      ReadUpTo(fd, 0, std::span(head).first(records_at), room.first(count * kRecordBytes));
  if (!got) {
    return OneCall::kFailed;
  }
  if (*got < records_at || RecordsOffset(StoredRecordCount(
                               std::span(head).first<kDatabasePrefixBytes>())) != records_at) {
    return OneCall::kNotThatShape;
  }
  std::copy_n(head.begin(), kDatabaseHeaderBytes, contents.header.begin());
  const std::size_t record_bytes = *got - records_at;
  if (checksum != nullptr) {
    checksum->Add(std::span(head).first(records_at));
    checksum->Add(room.first(record_bytes));
  }
  // Fewer bytes than the size said (the file was cut meanwhile) leave fewer records. The
  // lengths' room was reserved for as many records as the file's size could hold.
  const std::size_t whole = record_bytes / kRecordBytes;
  contents.name_lengths.resize(whole);
  contents.records.CommitStoredRecords(whole, contents.name_lengths);
  return OneCall::kRead;
}

// The database at path: its header and every whole record from the end of its record list
// to the end of the file, read straight into the records' storage. Fails when the path is
// not a regular file that opens and reads to its end (a directory, a FIFO, a device, a read
// error), or when the file is too short for the header and the count.
//
// One pass from the start of the file to the end it had when it was opened, each read into
// the room left in the collection's last block, so that every byte is moved once and the
// checksum a later save compares is taken while the bytes are in the cache. What a read
// brings before the first record (the header, the count, the list and the gap) is dropped from
// the room; a long list is read on its own, in pieces, so that the reads after it begin at a
// record. A read ends at a whole record or at the end of the file, where a partial record is
// not one.
std::variant<DatabaseContents, LoadOutcome> ReadDatabase(const std::string& path, DatabaseUse use) {
  const FileForReading opened = OpenForReading(path);
  if (opened.result != OpenResult::kOpened) {
    return OpenFailed(opened);
  }
  const FileDescriptor& file = opened.file;
  const struct stat& status = opened.status;
  // The file as its status describes it: bytes another program appends while it is read
  // belong to a later state of the file, which a save tells apart by its size and times.
  // Reading no further than this also spares the read that would only find the end.
  const off_t end = status.st_size;
  std::optional<ContentsChecksum> checksum;
  if (use == DatabaseUse::kToEdit) {
    checksum.emplace();
  }

  DatabaseContents contents;
  off_t read_at = 0;
  off_t records_at = 0;      // known once the prefix has arrived
  off_t checksummed_to = 0;  // the part of the file the checksum holds
  // The records get their room at once, as many as the file's size could hold after the
  // smallest header, record list and gap: a few more than there are (eight bytes of list
  // for each), never more than the file's own bytes.
  if (end > static_cast<off_t>(RecordsOffset(0))) {
    const std::size_t at_most = (static_cast<std::size_t>(end) - RecordsOffset(0)) / kRecordBytes;
    try {
      contents.records.ReserveStoredRecords(at_most);
      contents.name_lengths.reserve(at_most);
    } catch (const std::bad_alloc&) {
      return Failed(LoadResult::kTooLarge);
    }
  }
  switch (ReadInOneCall(file.Get(), end, checksum ? &*checksum : nullptr, contents)) {
    case OneCall::kRead:
      contents.identity = IdentityOf(status, checksum ? checksum->Value() : std::nullopt);
      return contents;
    case OneCall::kFailed:
      return Failed(LoadResult::kCouldNotRead, errno);
    case OneCall::kNotThatShape:
      break;
  }
  while (true) {
    // The records' storage is the one thing the load allocates as the file goes on; a file
    // larger than the memory at hand is told as such instead of ending the program.
    std::span<std::uint8_t> room;
    try {
      room = contents.records.FreeTailBytes();
    } catch (const std::bad_alloc&) {
      return Failed(LoadResult::kTooLarge);
    }
    std::size_t want =
        std::min(room.size(), static_cast<std::size_t>(std::max<off_t>(end - read_at, 0)));
    if (read_at == 0) {
      want = std::min(want, kFirstReadBytes);
    } else if (read_at < records_at) {
      want = std::min(want, static_cast<std::size_t>(records_at - read_at));
    }
    const std::optional<std::size_t> got = ReadUpTo(file.Get(), read_at, room.first(want));
    if (!got) {
      return Failed(LoadResult::kCouldNotRead, errno);
    }
    std::span<std::uint8_t> bytes = room.first(*got);
    if (read_at == 0) {
      if (bytes.size() < kDatabasePrefixBytes) {
        LoadOutcome too_short = Failed(LoadResult::kTooShort);
        too_short.file_size = bytes.size();
        return too_short;
      }
      const auto prefix = bytes.first<kDatabasePrefixBytes>();
      std::copy_n(prefix.begin(), kDatabaseHeaderBytes, contents.header.begin());
      // The count in the header does not limit the records: they run to the end of the
      // file, and a list reaching past the end leaves none.
      records_at = static_cast<off_t>(RecordsOffset(StoredRecordCount(prefix)));
    }
    const bool at_end = *got < want || read_at + static_cast<off_t>(*got) >= end;
    const auto before_records = static_cast<std::size_t>(
        std::clamp<off_t>(records_at - read_at, 0, static_cast<off_t>(*got)));
    // Only the first read can end inside a record, which the next read begins with again;
    // the checksum takes each byte once.
    const auto already = std::min(static_cast<std::size_t>(checksummed_to - read_at), bytes.size());
    checksummed_to = std::max(checksummed_to, read_at + static_cast<off_t>(*got));
    const std::size_t whole = (bytes.size() - before_records) / kRecordBytes;
    const std::size_t named = contents.name_lengths.size();
    try {
      contents.name_lengths.resize(named + whole);
    } catch (const std::bad_alloc&) {
      return Failed(LoadResult::kTooLarge);
    }
    const std::span<std::uint8_t> name_lengths =
        std::span(contents.name_lengths).subspan(named, whole);
    if (checksum && before_records == 0 && already == 0) {
      // A read of records alone: a few at a time into the checksum and then made, while they
      // are in the processor's nearest cache, instead of the whole read twice from memory.
      for (std::size_t done = 0; done < whole; done += kRecordsAtATime) {
        const std::size_t records = std::min(kRecordsAtATime, whole - done);
        checksum->Add(bytes.subspan(done * kRecordBytes, records * kRecordBytes));
        contents.records.CommitStoredRecords(records, name_lengths.subspan(done, records));
      }
      checksum->Add(bytes.subspan(whole * kRecordBytes));
    } else {
      if (checksum) {
        checksum->Add(bytes.subspan(already));
      }
      if (before_records > 0 && whole > 0) {
        std::memmove(room.data(), bytes.data() + before_records, whole * kRecordBytes);
      }
      contents.records.CommitStoredRecords(whole, name_lengths);
    }
    if (at_end) {
      contents.identity = IdentityOf(status, checksum ? checksum->Value() : std::nullopt);
      return contents;
    }
    read_at += static_cast<off_t>(before_records + whole * kRecordBytes);
  }
}

}  // namespace

LoadOutcome LoadDatabaseFile(const std::string& path, DatabaseState& state, LogoStore& store,
                             UserInterface& ui, DatabaseUse use) {
  state.path = path;

  std::variant<DatabaseContents, LoadOutcome> read = ReadDatabase(state.path, use);
  if (const auto* failure = std::get_if<LoadOutcome>(&read)) {
    return *failure;
  }
  // The whole file was read before anything is kept, so a read that fails half way leaves
  // the collection, the header and the picture menu as they were.
  DatabaseContents& contents = std::get<DatabaseContents>(read);
  state.header = contents.header;
  state.file_as_known = contents.identity;
  const std::int32_t first_loaded = store.collection.Count();
  store.collection.AppendAll(std::move(contents.records));
  if (ui.HasPictureMenu()) {
    for (std::int32_t i = first_loaded; i < store.collection.Count(); ++i) {
      ui.AddPictureMenuItem(store.collection.RecordAt(i)->NameViewOfLength(
          contents.name_lengths[static_cast<std::size_t>(i - first_loaded)]));
    }
  }
  ui.RefreshMenuBar();
  if (store.SelectRecord(0)) {
    ui.RepaintPreview();
  }
  LoadOutcome loaded;
  loaded.result = LoadResult::kLoaded;
  loaded.records_loaded = store.collection.Count() - first_loaded;
  return loaded;
}

std::string_view LoadFailureText(LoadResult result) {
  switch (result) {
    case LoadResult::kTooShort:
      return messages::kDatabaseTooShort;
    case LoadResult::kTooLarge:
      return messages::kDatabaseTooLarge;
    case LoadResult::kLoaded:
    case LoadResult::kCouldNotOpen:
    case LoadResult::kNotRegularFile:
    case LoadResult::kCouldNotRead:
      break;
  }
  return messages::kCouldNotReadDatabase;
}

bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui) {
  std::optional<std::string> path = LocateDatabase(ui);
  if (!path) {
    return false;
  }
  return LoadDatabaseAt(*path, state, store, ui);
}

bool LoadDatabaseAt(const std::string& path, DatabaseState& state, LogoStore& store,
                    UserInterface& ui, DatabaseUse use) {
  const LoadOutcome outcome = LoadDatabaseFile(path, state, store, ui, use);
  if (outcome.result != LoadResult::kLoaded) {
    ui.ShowMessage(LoadFailureText(outcome.result));
    return false;
  }
  return true;
}

SaveOutcome SaveDatabaseFile(DatabaseState& state, const LogoCollection& collection,
                             const ConfirmReplacingChanges& confirm,
                             const BeforeWriting& before_writing, const DatabaseLock* held_lock,
                             const SaveProgress& progress) {
  SaveOutcome outcome;
  outcome.pictures = static_cast<std::size_t>(collection.Count());
  // The count is stored in 16 bits; a larger one would wrap and the file would disagree with
  // its own record list.
  if (outcome.pictures > kMaxDatabaseRecords) {
    outcome.result = SaveResult::kTooManyPictures;
    return outcome;
  }
  const std::vector<std::uint8_t> file = EncodeDatabase(state.header, collection);
  // Held from the check below to the end of the write, so that no other program's save
  // comes between them. A file not there yet (or none that locks) has nobody to wait for.
  LockAttempt own_lock;
  if (held_lock == nullptr) {
    LockWaiting waiting;
    waiting.longest = kSaveLockWait;
    own_lock = LockDatabase(state.path, LockMode::kExclusive, waiting);
    if (own_lock.result == LockResult::kBusy) {
      outcome.result = SaveResult::kBusy;
      return outcome;
    }
  }
  // The handheld's synchronisation, or another Logoscope, may have written the file since it
  // was read: replacing it then loses their pictures, so the caller decides. A file that is
  // gone loses nothing, and one this program never read has nothing to compare with.
  bool stopped_before_writing = false;
  const ReplaceCheck unchanged_or_confirmed =
      [&state, &confirm, &before_writing, &stopped_before_writing](
          const FileIdentity* old_file, std::span<const std::uint8_t> old_contents) {
        const bool goes_ahead = old_file == nullptr || !state.file_as_known ||
                                *old_file == *state.file_as_known || (confirm && confirm());
        if (goes_ahead && before_writing && !before_writing(old_file, old_contents)) {
          stopped_before_writing = true;
          return false;
        }
        return goes_ahead;
      };
  // The bytes written, as the records among them.
  WriteProgress bytes_written;
  if (progress) {
    const std::size_t pictures = outcome.pictures;
    const std::size_t records_at = RecordsOffset(pictures);
    bytes_written = [&progress, pictures, records_at](std::size_t bytes, std::size_t) {
      progress(bytes <= records_at ? 0 : (bytes - records_at) / kRecordBytes, pictures);
    };
  }
  // A caller that keeps a copy of the old file before the write lets the copy have the disk
  // first; otherwise a file that looks as this program left it has the new one written while
  // it is read and checked.
  const FileIdentity* write_early_if =
      before_writing || !state.file_as_known ? nullptr : &*state.file_as_known;
  const ReplaceFileOutcome replaced =
      ReplaceFileContents(state.path, file, unchanged_or_confirmed, bytes_written, write_early_if);
  outcome.error_number = replaced.error_number;
  switch (replaced.result) {
    case ReplaceFileResult::kReplaced:
      state.file_as_known = replaced.written;
      outcome.result = SaveResult::kSaved;
      break;
    case ReplaceFileResult::kCouldNotCreate:
      outcome.result = SaveResult::kCouldNotCreate;
      break;
    case ReplaceFileResult::kCouldNotWrite:
      outcome.result = SaveResult::kCouldNotWrite;
      break;
    case ReplaceFileResult::kDamaged:
      outcome.result = SaveResult::kDamaged;
      break;
    case ReplaceFileResult::kDeclined:
      outcome.result = stopped_before_writing ? SaveResult::kStoppedBeforeWriting
                                              : SaveResult::kChangedSinceRead;
      break;
  }
  return outcome;
}

std::string_view SaveOutcomeText(SaveResult result) {
  switch (result) {
    case SaveResult::kSaved:
      return messages::kReinstallDatabase;
    case SaveResult::kTooManyPictures:
      return messages::kTooManyPicturesToSave;
    case SaveResult::kCouldNotCreate:
      return messages::kCouldNotOpenDatabaseForWriting;
    case SaveResult::kCouldNotWrite:
      return messages::kCouldNotWriteDatabase;
    case SaveResult::kDamaged:
      return messages::kDatabaseMayBeDamaged;
    case SaveResult::kBusy:
      return messages::kDatabaseBusy;
    case SaveResult::kChangedSinceRead:
    // The window gives no before_writing that stops the save.
    case SaveResult::kStoppedBeforeWriting:
      break;
  }
  return {};
}

bool SaveDatabase(DatabaseState& state, const LogoStore& store, UserInterface& ui,
                  const BeforeWriting& before_writing, const DatabaseLock* held_lock) {
  const SaveOutcome outcome = SaveDatabaseFile(
      state, store.collection, [&ui] { return ui.AskYesNo(messages::kDatabaseChangedSinceRead); },
      before_writing, held_lock);
  // The user who answered No to the question has been told enough.
  if (outcome.result != SaveResult::kChangedSinceRead) {
    ui.ShowMessage(SaveOutcomeText(outcome.result));
  }
  return outcome.result == SaveResult::kSaved;
}

}  // namespace logo
