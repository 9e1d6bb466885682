// The size rules at their edges, on decoded grids: the largest and the first refused
// enlargement, and the rounding of the centred window's offsets.
#include "logo/picture_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace logo {
namespace {

// Dark pixels at the four corners and one more that shows a shift or a mirror.
bool MarkIsDark(int row, int column) {
  const bool corner =
      (row == 0 || row == kPictureHeight - 1) && (column == 0 || column == kPictureWidth - 1);
  return corner || (row == 3 && column == 10);
}

LogoBitmap Mark() {
  LogoBitmap picture;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      if (MarkIsDark(row, column)) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

// The mark drawn scale times as large at offset (top, left) of a width x height grid.
PixelGrid Drawn(int width, int height, int top, int left, int scale) {
  PixelGrid grid = PixelGrid::Blank(width, height);
  for (int y = 0; y < kPictureHeight * scale; ++y) {
    for (int x = 0; x < kPictureWidth * scale; ++x) {
      if (MarkIsDark(y / scale, x / scale)) {
        grid.SetDark(top + y, left + x);
      }
    }
  }
  return grid;
}

TEST(FitToLogo, EnlargementsUpToEightAndWindowsRoundedDown) {
  const struct {
    const char* what;
    PixelGrid grid;
    std::optional<LogoBitmap> expected;
  } cases[] = {
      {"2x", Drawn(144, 28, 0, 0, 2), Mark()},
      {"8x, the largest enlargement", Drawn(576, 112, 0, 0, 8), Mark()},
      {"9x is no enlargement, and its margin is not blank", Drawn(648, 126, 0, 0, 9), std::nullopt},
      {"75 x 17: the window at (1, 1), offsets rounded down", Drawn(75, 17, 1, 1, 1), Mark()},
      {"75 x 17 drawn at (2, 2) reaches outside that window", Drawn(75, 17, 2, 2, 1), std::nullopt},
      {"wider only", Drawn(80, 14, 0, 4, 1), Mark()},
      {"taller only", Drawn(72, 20, 3, 0, 1), Mark()},
      {"narrower", PixelGrid::Blank(71, 14), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitToLogo(c.grid), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace logo
