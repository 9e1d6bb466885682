/*
 * Declares --invert, applies it to a picture, and warns on standard error about a mostly dark
 * picture when --invert was not given.
 */
#include "cli/picture_orientation.h"

#include <string>

#include "cli/error_report.h"
#include "logo/picture_inversion.h"
#include "logo/single_byte_text.h"

namespace cli {

CLI::Option* AddInvertFlag(CLI::App& command, bool& invert) {
  return command.add_flag("--invert", invert,
                          "Swap dark and background, for a picture that is the wrong way round");
}

logo::LogoBitmap Oriented(const logo::LogoBitmap& picture, bool invert) {
  return invert ? logo::InvertedPicture(picture) : picture;
}

void WarnWhenMostlyDark(std::string_view name, const logo::LogoBitmap& picture, bool invert) {
  // Whoever gave --invert has looked already.
  if (!invert && logo::IsMostlyDark(picture)) {
    // Names are kept as single-byte Windows-1252, so a name is decoded before it goes into the
    // UTF-8 message; an empty name is told as "the picture".
    const std::string shown = name.empty() ? "the picture" : logo::Windows1252ToUtf8(name);
    ReportError(shown + " is mostly dark; if it shows the wrong way round, add --invert");
  }
}

}  // namespace cli
