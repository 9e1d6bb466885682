/*
 * Builds whole pictures for tests, either pixel by pixel from a rule or by filling every byte.
 */
#include "tests/support/test_pictures.h"

namespace logo_test {

logo::LogoBitmap PictureWhere(const std::function<bool(int row, int column)>& is_dark) {
  logo::LogoBitmap picture;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      // Called once for each pixel, row by row. A pixel it rejects keeps the default picture's
      // value.
      if (is_dark(row, column)) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

logo::LogoBitmap AllDarkPicture() {
  logo::LogoBitmap picture;
  // Every byte 0xFF sets every bit.
  picture.bytes.fill(0xFF);
  return picture;
}

}  // namespace logo_test
