// The backup database LogoferryDB.PDB, a Palm OS database: loading it into the collection
// and writing the whole collection back. The byte layout is in logo/database_layout.h.
//
// Loading reads the records by position, from the end of the record list to the end of the
// file, and remembers what the file was; saving writes the header exactly as it was read and
// the records in collection order, asks first when another program changed the file since,
// and keeps what the file is (replacing_file_writer.h).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "logo/database_layout.h"
#include "logo/database_lock.h"
#include "logo/file_identity.h"
#include "logo/logo_store.h"
#include "logo/user_interface.h"

namespace logo {

// What the load learns and the save needs: where the database lies, its header bytes, and
// what the file was when this program last read or wrote it (nothing before either).
struct DatabaseState {
  std::string path;
  std::array<std::uint8_t, kDatabaseHeaderBytes> header{};
  std::optional<FileIdentity> file_as_known;
};

// What a load is for. A load whose collection may be saved again remembers what the file was,
// a checksum of its bytes included, so that the save can tell whether another program
// changed it since; a load only to read (a command that lists, shows or exports) skips the
// checksum, which is most of the cost of reading a large database, and a save after it would
// always find the file changed and ask.
enum class DatabaseUse { kToEdit, kOnlyToRead };

enum class LoadResult {
  kLoaded,
  // The open, or the fstat of what it opened, failed: error_number says why.
  kCouldNotOpen,
  // The path names a folder, a FIFO, a device or a socket.
  kNotRegularFile,
  // The system's read failed part way: error_number says why.
  kCouldNotRead,
  // The file ends before the header and the record count: file_size says where.
  kTooShort,
  // The records do not fit into the memory at hand.
  kTooLarge,
};

struct LoadOutcome {
  LoadResult result = LoadResult::kCouldNotOpen;
  // The system's errno for kCouldNotOpen and kCouldNotRead, 0 otherwise.
  int error_number = 0;
  // What stands at the path for kNotRegularFile: its st_mode (S_ISDIR for a folder).
  mode_t file_mode = 0;
  // The bytes of a file too short (kTooShort).
  std::uint64_t file_size = 0;
  // The records added to the collection (kLoaded).
  std::int32_t records_loaded = 0;
};

// The load of the database at path, telling the user nothing: keeps path in state, reads the
// database's header into state and every record into the collection with a picture-menu
// entry each, refreshes the menu bar, and shows record 0 when there is one. On any failure
// the collection, the header and the menu are unchanged.
LoadOutcome LoadDatabaseFile(const std::string& path, DatabaseState& state, LogoStore& store,
                             UserInterface& ui, DatabaseUse use = DatabaseUse::kToEdit);

// The window's text for a failed load: "Couldn't open LogoferryDB.PDB file for reading.", a
// file too short to hold the header and the record count, one too large for the memory.
std::string_view LoadFailureText(LoadResult result);

// Locates the database through the settings file (database_location.h), then loads it as
// LoadDatabaseAt does. False when it failed: the user cancelled the first-run dialog, or
// was told why.
bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui);

// LoadDatabaseFile for the window: false after telling the user why it failed
// (LoadFailureText).
bool LoadDatabaseAt(const std::string& path, DatabaseState& state, LogoStore& store,
                    UserInterface& ui, DatabaseUse use = DatabaseUse::kToEdit);

enum class SaveResult {
  kSaved,
  // More pictures than the database's 16-bit count holds (pictures says how many); nothing
  // was written.
  kTooManyPictures,
  // Another program changed the file since it was read, and replacing its changes was not
  // confirmed; nothing was written.
  kChangedSinceRead,
  // Nothing was written: the path names something other than a file, a file that may not be
  // opened for writing, or no file and a folder where none can be made.
  kCouldNotCreate,
  // Reading the old file, or writing, flushing or renaming the new one failed; the database
  // is as it was.
  kCouldNotWrite,
  // Writing in place failed part way and writing the old contents back failed too: the file
  // may hold neither.
  kDamaged,
  // Another program held the database's lock for all of kSaveLockWait; nothing was written.
  kBusy,
  // before_writing said not to write (the caller's copy of the old file could not be made);
  // nothing was written.
  kStoppedBeforeWriting,
};

struct SaveOutcome {
  SaveResult result = SaveResult::kCouldNotCreate;
  // The system's errno of the call that failed, where one did (0 when unknown or none).
  int error_number = 0;
  // The pictures the save was asked to write.
  std::size_t pictures = 0;
};

// Asked when the file is not what the load (or the last save) left: whether to replace
// another program's changes. false writes nothing.
using ConfirmReplacingChanges = std::function<bool()>;

// before_writing, when given, is called once the save goes ahead: after every check that
// can refuse it (the number of pictures, the question), right before the new database is
// written, with the file as the save read it (nullptr and no contents when there is none).
// A refused save never calls it. When it returns false nothing is written
// (kStoppedBeforeWriting): a caller that must keep a copy of the old file first stops there
// when the copy fails.
//
// Another program's save is kept out from the check to the end of the write by the
// database's exclusive lock (database_lock.h). Without held_lock the save takes it itself,
// waiting at most kSaveLockWait for another program to finish; when it does not, the user is
// told "Another program is changing the backup database, ..." and nothing changes. A caller
// that has held the lock since its read (a command that changes the database) gives it as
// held_lock, and the save takes none.
using BeforeWriting =
    std::function<bool(const FileIdentity* old_file, std::span<const std::uint8_t> old_contents)>;
inline constexpr std::chrono::milliseconds kSaveLockWait{2000};

// Writes the whole collection into the database at state.path (through a symbolic link, into
// the file it names), telling the user nothing. On every failure but kDamaged the database
// stays as it was. After kSaved, state knows the file as written. held_lock is the caller's
// exclusive lock when it has one (see above); without it the save waits for the lock itself
// and ends with kBusy when another program keeps it.
//
// progress, when given, is told while the new database is written: the pictures written so
// far and all of them.
using SaveProgress = std::function<void(std::size_t pictures_written, std::size_t pictures)>;
SaveOutcome SaveDatabaseFile(DatabaseState& state, const LogoCollection& collection,
                             const ConfirmReplacingChanges& confirm,
                             const BeforeWriting& before_writing = {},
                             const DatabaseLock* held_lock = nullptr,
                             const SaveProgress& progress = {});

// The window's text for a save's outcome; empty for kChangedSinceRead, after which the user
// who answered the question is told nothing more.
std::string_view SaveOutcomeText(SaveResult result);

// SaveDatabaseFile for the window, which asks the user before replacing another program's
// changes (No writes nothing and tells nothing more) and tells the outcome: "Reinstall the
// Logoferry backup database." on success, otherwise why nothing was saved, or that the
// database may be damaged. True only on success.
bool SaveDatabase(DatabaseState& state, const LogoStore& store, UserInterface& ui,
                  const BeforeWriting& before_writing = {},
                  const DatabaseLock* held_lock = nullptr);

}  // namespace logo
