// Where the backup database lies: the settings file Logoscope.ini in the working directory,
// whose first line is the database's full path. On the first run the user is asked once,
// and the answer is written to a new settings file; an existing one is never rewritten.
#pragma once

#include <optional>
#include <string>

#include "logo/user_interface.h"

namespace logo {

inline constexpr char kSettingsFileName[] = "Logoscope.ini";

// The database's path: the settings file's first line without its line break (a CR before
// the LF is dropped too), or, when there is no settings file, the file the user chooses after
// "Locate the LogoferryDB.PDB backup file.", which is then written to a new settings file in
// the working directory the call started in. Nothing when the user cancels (no file is
// written) or the settings file cannot be created ("Couldn't open Logoscope.ini file for
// writing.").
std::optional<std::string> LocateDatabase(UserInterface& ui);

}  // namespace logo
