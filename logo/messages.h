// The fixed texts of the window that the logic's operations name (each in one place), and the
// logic's own texts, which the front ends share; a {} is filled in by Fill. The texts of the
// lettering and of the sheet are theirs (lettering/messages.h, sheet/messages.h), and each
// front end tells a failure in its own words, made from what the operation returned.
#pragma once

#include <cstdint>
#include <initializer_list>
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
inline constexpr std::string_view kDatabaseMayBeDamaged =
    "LogoferryDB.PDB could not be written completely and may be damaged. Your pictures are "
    "still in Logoscope: save again.";
// Asked with Yes and No before a save over a database another program wrote since.
inline constexpr std::string_view kDatabaseChangedSinceRead =
    "LogoferryDB.PDB was changed by another program after Logoscope read it. Saving replaces "
    "those changes with Logoscope's pictures. Save anyway?";
// The save found another program writing the database and waited for it in vain.
inline constexpr std::string_view kDatabaseBusy =
    "Another program is changing the backup database, so nothing was saved. Save again in a "
    "moment.";
inline constexpr std::string_view kTooManyPicturesToSave =
    "A Logoferry backup database holds at most 65,535 pictures. Nothing was saved.";

// A name given for a picture that its record cannot hold; told by rename and text alike. Each
// {} is filled in by Fill.
inline constexpr std::string_view kNameTooLong =
    "the name '{}' has {} characters; a picture's name has at most 31";

// text with each {} replaced by the next of values, in order; a {} beyond the values stays.
inline std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  const std::string_view* value = values.begin();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t hole = text.find("{}", at);
    if (hole == std::string_view::npos || value == values.end()) {
      out += text.substr(at);
      break;
    }
    out += text.substr(at, hole - at);
    out += *value++;
    at = hole + 2;
  }
  return out;
}

}  // namespace logo::messages
