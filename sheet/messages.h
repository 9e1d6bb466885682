// The texts of the sheet's refusals (sheet_layout.h, sheet_writer.h), each in one place; each
// {} is filled in by logo::messages::Fill.
#pragma once

#include <string_view>

namespace sheet::messages {

inline constexpr std::string_view kSheetHasNoPictures =
    "The database holds no pictures, so there is no sheet to write.";
inline constexpr std::string_view kSheetTooLarge =
    "The sheet would be {} x {} pixels, more than the 1,000,000 a side it may have; other "
    "--columns or a smaller --scale make it fit.";
// The sheet's path, then the system's reason after ": " when one is known.
inline constexpr std::string_view kCouldNotCreateSheet = "Couldn't create the sheet {}{}.";
inline constexpr std::string_view kCouldNotWriteSheet =
    "Couldn't write the sheet {}{}; no file was replaced.";

}  // namespace sheet::messages
