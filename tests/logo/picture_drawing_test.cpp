// PictureDrawing, which show prints and the tests compare with, pinned on a picture whose
// drawing is written out by hand.
#include "logo/picture_drawing.h"

#include <gtest/gtest.h>

#include <string>

namespace logo {
namespace {

TEST(PictureDrawing, RowsTopFirstLeftmostPixelFirst) {
  LogoBitmap picture;
  picture.SetPixel(0, 0);
  picture.SetPixel(0, 9);
  picture.SetPixel(13, 71);
  const std::string background_row = std::string(72, '.') + '\n';
  std::string expected = "#........#" + std::string(62, '.') + '\n';
  for (int row = 1; row < 13; ++row) {
    expected += background_row;
  }
  expected += std::string(71, '.') + "#\n";
  EXPECT_EQ(PictureDrawing(picture), expected);
}

}  // namespace
}  // namespace logo
