// What the commands share on the command line: the DB argument naming the backup database,
// and picture indexes into it.
//
// An INDEX is written in decimal digits only (no sign, no blank): anything else is a usage
// error, found while parsing. Whether the picture exists is known only once the database is
// read, so an index past the end is a failure of the command, told by PictureAt.
#pragma once

#include <cstddef>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/cli_user_interface.h"
#include "logo/backup_database.h"
#include "logo/logo_record.h"
#include "logo/logo_store.h"

namespace cli {

// Declares the required positional DB on command, filling path.
void AddDatabaseArgument(CLI::App& command, std::string& path);
// Declares the positional name (INDEX, FROM, TO), filling index; required unless told so.
CLI::Option* AddIndexArgument(CLI::App& command, const std::string& name, std::size_t& index,
                              const std::string& description);
// Checks every INDEX value of a positional that takes many (remove's INDEX...).
CLI::Option* AddIndexesArgument(CLI::App& command, const std::string& name,
                                std::vector<std::size_t>& indexes, const std::string& description);

// A backup database as a command reads it: where it lies, its header, its pictures.
struct LoadedDatabase {
  logo::DatabaseState state;
  logo::LogoStore store;
};

// Reads the database at path as the window's load does, for the use given (a command that
// writes it loads it to edit, so that its save can tell a change by another program). False
// when it cannot be read, after telling why: "logoscope-cli: PATH: <the load's reason>".
bool LoadNamedDatabase(const std::string& path, logo::DatabaseUse use, LoadedDatabase& database,
                       CliUserInterface& ui);

// Record index of database; nullptr after telling the user that the database holds no such
// picture.
const logo::LogoRecord* PictureAt(const LoadedDatabase& database, std::size_t index);

}  // namespace cli
