// Where the backup database lies: the settings file Logoscope.ini in the working directory,
// whose first line is the database's full path. On the first run the user is asked once,
// and the answer is written to a new settings file; an existing one is never rewritten.
#pragma once

#include <optional>
#include <string>

#include "logo/user_interface.h"

namespace logo {

inline constexpr char kSettingsFileName[] = "Logoscope.ini";

// The database's path from the settings file, or from the user on the first run; nothing
// when the user cancels or the settings file cannot be written (the user was told).
std::optional<std::string> LocateDatabase(UserInterface& ui);

// The open-file dialog that lists only files named LogoferryDB.PDB; nothing on cancel.
std::optional<std::string> ChooseDatabaseFile(UserInterface& ui);

}  // namespace logo
