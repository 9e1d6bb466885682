#include "cli/picture_drawing.h"

namespace cli {

std::string PictureDrawing(const logo::LogoBitmap& picture) {
  std::string text;
  text.reserve((logo::kPictureWidth + 1) * logo::kPictureHeight);
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      text += picture.PixelAt(row, column) ? '#' : '.';
    }
    text += '\n';
  }
  return text;
}

}  // namespace cli
