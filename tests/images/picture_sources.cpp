/*
 * Paints known pictures for the image tests and hands them to outside tools. PatternIsDark defines
 * the test pattern, and PatternPicture and InvertedPatternPicture turn it into bitmaps.
 * PatternPainting places the pattern, scaled, into a colour painting. WritePainting turns a
 * painting into a binary PPM or PAM file, and RunTool feeds that file to a shell command after
 * filling in the quoted input and output paths.
 */
#include "tests/images/picture_sources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/test_pictures.h"

namespace logo_test {

bool PatternIsDark(int row, int column) {
  // Several rules combine so that no mirror, flip or shift matches the pattern. Row 0 is dark at
  // columns 0 to 2, and the anti-diagonal runs from (0, 71) to (13, 58). Row 13 is dark from
  // column 61 on. For example, (1, 70) is dark because 71 - 1 = 70, while (1, 1) gives 8 % 7 = 1
  // and stays light.
  return (row * 5 + column * 3) % 7 == 0 || (row == 0 && column < 3) || column == 71 - row ||
         (row == 13 && column > 60);
}

logo::LogoBitmap PatternPicture() {
  return PictureWhere(PatternIsDark);
}

logo::LogoBitmap InvertedPatternPicture() {
  logo::LogoBitmap picture = PatternPicture();
  for (auto& byte : picture.bytes) {
    // Complementing whole bytes flips every bit the bitmap stores.
    byte = static_cast<std::uint8_t>(~byte);
  }
  return picture;
}

Painting PatternPainting(Rgba dark, Rgba background, int width, int height, int top, int left,
                         int scale) {
  return {width, height, [=](int row, int column) {
            const int y = row - top;
            const int x = column - left;
            const bool inside = y >= 0 && x >= 0 && y < logo::kPictureHeight * scale &&
                                x < logo::kPictureWidth * scale;
            // The inside test runs before the division. Without it, an offset of -1 with scale 2
            // would truncate to pattern row 0. With top 1 and scale 2, picture row 5 gives y = 4
            // and pattern row 2.
            return inside && PatternIsDark(y / scale, x / scale) ? dark : background;
          }};
}

void WritePainting(const std::filesystem::path& path, const Painting& painting, bool with_alpha) {
  std::string bytes;
  const std::string size = std::to_string(painting.width) + " " + std::to_string(painting.height);
  if (with_alpha) {
    bytes = "P7\nWIDTH " + std::to_string(painting.width) + "\nHEIGHT " +
            std::to_string(painting.height) + "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  } else {
    bytes = "P6\n" + size + "\n255\n";
  }
  for (int row = 0; row < painting.height; ++row) {
    for (int column = 0; column < painting.width; ++column) {
      // Pixels are written row by row, left to right, with 3 or 4 bytes each and no padding. The 0
      // to 255 channel range matches MAXVAL 255.
      const Rgba colour = painting.colour(row, column);
      bytes += static_cast<char>(colour.red);
      bytes += static_cast<char>(colour.green);
      bytes += static_cast<char>(colour.blue);
      if (with_alpha) {
        bytes += static_cast<char>(colour.alpha);
      }
    }
  }
  WriteFile(path, bytes);
}

bool RunTool(std::string command, const std::filesystem::path& in,
             const std::filesystem::path& out) {
  for (const auto& [placeholder, path] : {std::pair{"{in}", in}, std::pair{"{out}", out}}) {
    const std::string quoted = ShellQuote(path.string());
    // The search resumes after the text just inserted, so a replacement is never scanned again.
    for (auto at = command.find(placeholder); at != std::string::npos;
         at = command.find(placeholder, at + quoted.size())) {
      command.replace(at, std::string(placeholder).size(), quoted);
    }
  }
  const int status = RunCommand(command);
  // EXPECT rather than ASSERT records the failing command and still lets the caller act on the
  // returned flag.
  EXPECT_EQ(status, 0) << command;
  return status == 0;
}

}  // namespace logo_test
