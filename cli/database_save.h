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

// Whether a database of that many pictures is more than the save writes; true after telling
// so. A dry run asks it, since the save would refuse what it shows.
bool RefuseTooManyPictures(const std::string& path, std::size_t pictures);

// Declares --no-backup on a command that writes the database, setting backup to kSkip.
void AddNoBackupFlag(CLI::App& command, Backup& backup);

// Saves collection under state's header. With Backup::kKeep, once the save goes ahead (the
// pictures fit and the file is what the load read), it first copies the database as it is on
// disk to PATH.bak (replacing an older one, safely); where that cannot be done it says so and
// goes on. A refused save leaves the database and PATH.bak as they were; a database another
// program changed since the load is refused, not overwritten. False after telling, in one
// sentence of the command's own, why nothing was saved, or that the database may be damaged
// (and where its copy is).
//
// held_lock is the database's exclusive lock, taken before the read (LoadNamedDatabase);
// nullptr has the save take it itself, as the window's does.
bool SaveWithBackup(const logo::DatabaseState& state, const logo::LogoCollection& collection,
                    Backup backup, const logo::DatabaseLock* held_lock);

}  // namespace cli
