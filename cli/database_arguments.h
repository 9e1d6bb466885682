// What the commands share on the command line: the DB argument naming the backup database,
// and picture indexes into it.
//
// An INDEX is written in decimal digits only (no sign, no blank): anything else is a usage
// error, found while parsing. Whether the picture exists is known only once the database is
// read, so an index past the end is a failure of the command, told by PictureAt in the
// digits the user wrote, however many.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "cli/database_save.h"
#include "cli/held_interruptions.h"
#include "images/formats/picture_format.h"
#include "logo/backup_database.h"
#include "logo/database_inspection.h"
#include "logo/database_lock.h"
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

// The database a command names, and how long it waits for another program to finish
// with it (--wait SECONDS).
struct DatabaseArgument {
  std::string path;
  double wait_seconds = 10;
  // The form of a command that takes files after the database ("add DB FILE..."): a picture
  // named as the database was most likely meant as one of them, so its refusal shows it.
  std::string_view form_with_files;
};

// Declares the required positional DB and --wait on command, filling database.
void AddDatabaseArgument(CLI::App& command, DatabaseArgument& database);
// Declares --wait alone, for a command whose DB is not always a database (show).
void AddWaitOption(CLI::App& command, double& seconds);
// Declares the positional name (INDEX, FROM, TO), filling index; required unless told so.
CLI::Option* AddIndexArgument(CLI::App& command, const std::string& name, PictureIndex& index,
                              const std::string& description);
// Checks every INDEX value of a positional that takes many (remove's INDEX...).
CLI::Option* AddIndexesArgument(CLI::App& command, const std::string& name,
                                std::vector<PictureIndex>& indexes, const std::string& description);

// A backup database as a command reads it: where it lies, its header, its pictures, and,
// for a command that changes it, the lock that keeps other programs out until its save ends.
struct LoadedDatabase {
  // First, so that it goes last: a signal held during the save ends the command after it.
  std::optional<HeldInterruptions> interruptions;
  logo::DatabaseState state;
  logo::LogoStore store;
  logo::DatabaseLock lock;
};

// Reads the database as the window's load does, for the use given. A command that writes it
// loads it to edit, so that its save can tell a change by another program, and holds its
// exclusive lock from before the read on; one that only reads holds a shared lock while it
// reads, so that it never sees a file half written. A lock another program holds is waited
// for up to the argument's seconds, saying so on standard error after one. False after
// telling why the database was not read: "logoscope-cli: PATH: <the reason>".
//
// A damaged database (database_damage.h) is read, and a command that only reads is told
// what is odd in one line on standard error; one that writes is refused, and LoadToEdit with
// --force takes it all the same.
//
// A command that writes is from here on ended by SIGINT, SIGTERM and SIGHUP only at its own
// points (HeldInterruptions): the wait, EndIfInterrupted, and after its save.
bool LoadNamedDatabase(const DatabaseArgument& argument, logo::DatabaseUse use,
                       LoadedDatabase& database);

// The load of a command that changes the database and saves it again (SaveWithBackup),
// holding its lock: nothing after telling why it cannot be read. Held by pointer, since the
// lock's wait and the interruptions refer to where it lies.
std::unique_ptr<LoadedDatabase> LoadToEdit(const DatabaseArgument& argument,
                                           const SaveOptions& save);

// Why the file that outcome inspected is no backup database, and so is not to be read as one:
// it is shorter than the header, its name field holds no zero byte, or its record list runs
// past its end. Nothing when it is one, or when the file could not be read (the load then
// says why).
std::optional<std::string> WhyNotADatabase(const logo::InspectionOutcome& outcome);

// The kind of picture file that outcome inspected, as the import recognises it, when it is one
// and so no database; nothing for any other file. A file that is exactly a database's shape
// (a name ended by a zero byte, and after its record list exactly the records its header
// counts, at least one) is a database, whatever its first bytes look like: a handheld's
// database may be named "BMW" or "NOL logos".
std::optional<images::FileKind> PictureKindOf(const logo::InspectionOutcome& outcome);

// The refusal of the file argument names, when outcome finds it no backup database: "PATH is
// a GIF picture, not a Logoferry backup database" (and the command's form, for one that takes
// files after the database), or "PATH is not a Logoferry backup database: " and the reason.
std::optional<std::string> NotADatabaseRefusal(const DatabaseArgument& argument,
                                               const logo::InspectionOutcome& outcome);

// The shared lock of a database that a command reads by other means than the load (check),
// waited for as LoadNamedDatabase waits; false after telling that another program kept it.
bool LockToRead(const DatabaseArgument& argument, logo::DatabaseLock& lock);

// When a command that writes was interrupted, says "PATH: interrupted, so nothing was saved."
// and ends the process by that signal; otherwise returns.
void EndIfInterrupted(const LoadedDatabase& database);

// Record index of database; nullptr after telling the user that the database holds no such
// picture.
const logo::LogoRecord* PictureAt(const LoadedDatabase& database, const PictureIndex& index);

}  // namespace cli
