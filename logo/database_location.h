// Where the backup database lies: the settings file Logoscope.ini in the working directory,
// whose first line is the database's full path. On the first run the user is asked once,
// and the answer is written to a new settings file; an existing one is never rewritten.
#pragma once

#include <optional>
#include <string>

#include "logo/user_interface.h"

namespace logo {

inline constexpr char kSettingsFileName[] = "Logoscope.ini";

// The settings file in the working directory, as read.
struct SettingsReading {
  // Its first line without the line break (a CR before the LF is dropped too); empty when
  // the settings file is no regular file. Nothing when there is no settings file to open.
  std::optional<std::string> database_path;
  // Without a database path: the open's errno (ENOENT when there is no settings file).
  int error_number = 0;
};
SettingsReading ReadSettingsFile();

enum class SettingsWriteResult { kWritten, kCouldNotCreate, kCouldNotWrite };
struct SettingsWriteOutcome {
  SettingsWriteResult result = SettingsWriteResult::kCouldNotCreate;
  // The system's errno of the call that failed (EEXIST: there is a settings file already).
  int error_number = 0;
};
// Creates the settings file in the working directory with database_path and a line break.
// An existing settings file is never replaced, and a half-written one is not left behind to
// be read on the next start.
SettingsWriteOutcome WriteSettingsFile(const std::string& database_path);

// The database's path: the settings file's first line without its line break (a CR before
// the LF is dropped too), or, when there is no settings file, the file the user chooses after
// "Locate the LogoferryDB.PDB backup file.", which is then written to a new settings file in
// the working directory the call started in. Nothing when the user cancels (no file is
// written) or the settings file cannot be created ("Couldn't open Logoscope.ini file for
// writing.").
std::optional<std::string> LocateDatabase(UserInterface& ui);

}  // namespace logo
