// What the commands share on the command line: the DB argument naming the backup database,
// and picture indexes into it.
//
// An INDEX is written in decimal digits only (no sign, no blank): anything else is a usage
// error, found while parsing. Whether the picture exists is known only once the database is
// read, so an index past the end is a failure of the command, told by PictureAt in the
// digits the user wrote, however many.
#pragma once

#include <cstddef>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/cli_user_interface.h"
#include "logo/backup_database.h"
#include "logo/logo_record.h"
#include "logo/logo_store.h"

namespace cli {

// A picture index as given on the command line. CLI11 fills it from the argument's text
// (which DecimalIndex has checked), keeping the digits as written; a number too large for
// size_t is held as its largest value, which no database reaches.
struct PictureIndex {
  std::size_t value = 0;
  std::string written = "0";

  PictureIndex& operator=(const std::string& digits);
};

// Declares the required positional DB on command, filling path.
void AddDatabaseArgument(CLI::App& command, std::string& path);
// Declares the positional name (INDEX, FROM, TO), filling index; required unless told so.
CLI::Option* AddIndexArgument(CLI::App& command, const std::string& name, PictureIndex& index,
                              const std::string& description);
// Checks every INDEX value of a positional that takes many (remove's INDEX...).
CLI::Option* AddIndexesArgument(CLI::App& command, const std::string& name,
                                std::vector<PictureIndex>& indexes, const std::string& description);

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
const logo::LogoRecord* PictureAt(const LoadedDatabase& database, const PictureIndex& index);

}  // namespace cli
