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

// Locates the database through the settings file (database_location.h), then loads it as
// LoadDatabaseAt does. False when it failed: the user cancelled the first-run dialog, or
// was told why.
bool LoadDatabase(DatabaseState& state, LogoStore& store, UserInterface& ui);

// The load for a database whose path is already known (a command line names it): keeps path
// in state, reads the database's header into state and every record into the collection
// with a picture-menu entry each, refreshes the menu bar, and shows record 0 when there is
// one. False when the user was told why it failed ("Couldn't open LogoferryDB.PDB file for
// reading.", a file too short to hold the header and the record count, one too large for the
// memory); the collection is then unchanged.
bool LoadDatabaseAt(const std::string& path, DatabaseState& state, LogoStore& store,
                    UserInterface& ui, DatabaseUse use = DatabaseUse::kToEdit);

// Writes the whole collection into the database at state.path (through a symbolic link, into
// the file it names) and tells the user the outcome: "Reinstall the Logoferry backup
// database." on success, otherwise why nothing was saved. When the file is not what the load
// (or the last save) left, the user is asked first, and No writes nothing and tells nothing
// more. On every failure but one the database stays as it was; only when writing in place
// and writing the old contents back both fail is the user told it may be damaged. True only
// on success, after which state knows the file as written.
//
// before_writing, when given, is called once the save goes ahead: after every check that
// can refuse it (the number of pictures, the question), right before the new database is
// written, with the file as the save read it (nullptr and no contents when there is none).
// A refused save never calls it.
//
// Another program's save is kept out from the check to the end of the write by the
// database's exclusive lock (database_lock.h). Without held_lock the save takes it itself,
// waiting at most kSaveLockWait for another program to finish; when it does not, the user is
// told "Another program is changing the backup database, ..." and nothing changes. A caller
// that has held the lock since its read (a command that changes the database) gives it as
// held_lock, and the save takes none.
using BeforeWriting =
    std::function<void(const FileIdentity* old_file, std::span<const std::uint8_t> old_contents)>;
inline constexpr std::chrono::milliseconds kSaveLockWait{2000};
bool SaveDatabase(DatabaseState& state, const LogoStore& store, UserInterface& ui,
                  const BeforeWriting& before_writing = {},
                  const DatabaseLock* held_lock = nullptr);

}  // namespace logo
