// Writing a command's new collection into the backup database, with the window's safe save
// (logo::SaveDatabaseFile), keeping the file it replaces as DB.bak so that a mistaken command can
// be undone.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

#include "logo/backup_database.h"
#include "logo/logo_collection.h"

namespace cli {

enum class Backup { kKeep, kSkip };

// How a command that writes the database saves it.
struct SaveOptions {
  // --no-backup: kSkip.
  Backup backup = Backup::kKeep;
  // --force: a damaged database (database_damage.h) is written all the same. Its copy in
  // DB.bak is then the only record of what the file held, so a save whose copy cannot be
  // made is refused, and --force never goes with --no-backup.
  bool force = false;
};

// Whether a database of that many pictures is more than the save writes; true after telling
// so. A dry run asks it, since the save would refuse what it shows.
bool RefuseTooManyPictures(const std::string& path, std::size_t pictures);

// Declares --no-backup and --force on a command that writes the database; the two together
// are a usage error.
void AddSaveOptions(CLI::App& command, SaveOptions& options);

// Saves collection under state's header. With Backup::kKeep, once the save goes ahead (the
// pictures fit and the file is what the load read), it first copies the database as it is on
// disk to PATH.bak (replacing an older one, safely); where that cannot be done it says so and
// goes on, or with --force refuses, writing nothing. A refused save leaves the database and
// PATH.bak as they were; a database another
// program changed since the load is refused, not overwritten. False after telling, in one
// sentence of the command's own, why nothing was saved, or that the database may be damaged
// (and where its copy is).
//
// held_lock is the database's exclusive lock, taken before the read (LoadNamedDatabase);
// nullptr has the save take it itself, as the window's does.
bool SaveWithBackup(const logo::DatabaseState& state, const logo::LogoCollection& collection,
                    const SaveOptions& options, const logo::DatabaseLock* held_lock);

}  // namespace cli
