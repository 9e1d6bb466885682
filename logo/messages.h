// The fixed texts the program shows the user, each in one place. Every failure is told
// once, where it happens, with one of these texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace logo::messages {

// Importing a Nokia graphic file or a picture file.
inline constexpr std::string_view kCouldNotOpenFile = "Couldn't open file.";
inline constexpr std::string_view kNoValidPixFile = "No valid Pix file.";
// A picture file whose size the size rules refuse; file_name is single-byte text, the file's
// name without its folder: "big.png is 90 x 30 pixels; a Logoferry picture is 72 x 14."
inline std::string PictureSizeRefused(std::string_view file_name, std::int64_t width,
                                      std::int64_t height) {
  return std::string(file_name) + " is " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels; a Logoferry picture is 72 x 14.";
}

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
inline constexpr std::string_view kTooManyPicturesToSave =
    "A Logoferry backup database holds at most 65,535 pictures. Nothing was saved.";

}  // namespace logo::messages
