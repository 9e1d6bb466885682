/*
 * Draws the picture as text, row by row, one character a pixel.
 */
#include "logo/picture_drawing.h"

namespace logo {

std::string PictureDrawing(const LogoBitmap& picture) {
  std::string text;
  // 73 x 14 = 1,022 characters: each row's 72 plus its line break.
  text.reserve((kPictureWidth + 1) * kPictureHeight);
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      text += picture.PixelAt(row, column) ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

}  // namespace logo
