// The fixed texts the program shows the user, each in one place. Every failure is told
// once, where it happens, with one of these texts.
#pragma once

#include <string_view>

namespace logo::messages {

// Importing a Nokia graphic file.
inline constexpr std::string_view kCouldNotOpenFile = "Couldn't open file.";
inline constexpr std::string_view kNoValidPixFile = "No valid Pix file.";

// Finding the backup database.
inline constexpr std::string_view kLocateDatabase = "Locate the LogoferryDB.PDB backup file.";
inline constexpr std::string_view kCouldNotWriteSettings =
    "Couldn't open Logoscope.ini file for writing.";

// Loading and saving the backup database.
inline constexpr std::string_view kCouldNotReadDatabase =
    "Couldn't open LogoferryDB.PDB file for reading.";
inline constexpr std::string_view kCouldNotOpenDatabaseForWriting =
    "Couldn't open the backup LogoferryDB.PDB file for writing.";
inline constexpr std::string_view kReinstallDatabase = "Reinstall the Logoferry backup database.";
inline constexpr std::string_view kDatabaseTooShort =
    "LogoferryDB.PDB is too short to be a Logoferry backup database.";
inline constexpr std::string_view kDatabaseTooLarge =
    "LogoferryDB.PDB is too large to load into the memory at hand.";
inline constexpr std::string_view kCouldNotWriteDatabase =
    "Couldn't write the backup LogoferryDB.PDB file. It was left as it was.";
inline constexpr std::string_view kDatabaseMayBeDamaged =
    "LogoferryDB.PDB could not be written completely and may be damaged. Your pictures are "
    "still in Logoscope: save again.";
// Asked with Yes and No before a save over a database another program wrote since.
inline constexpr std::string_view kDatabaseChangedSinceRead =
    "LogoferryDB.PDB was changed by another program after Logoscope read it. Saving replaces "
    "those changes with Logoscope's pictures. Save anyway?";
inline constexpr std::string_view kTooManyPicturesToSave =
    "A Logoferry backup database holds at most 65,535 pictures. Nothing was saved.";

}  // namespace logo::messages
