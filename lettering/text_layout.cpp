/*
 * SetGlyphs lists a line's set pixels relative to the cell top and the pen start, and tracks the
 * ink's extent. PlaceLine then shifts those pixels into the picture and clips them to the line's
 * rows.
 */
#include "lettering/text_layout.h"

#include <algorithm>
#include <limits>

namespace lettering {

SetLine SetGlyphs(std::span<const Glyph> glyphs, int ascent) {
  SetLine line;
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int pen = 0;
  for (const Glyph& glyph : glyphs) {
    for (int row = 0; row < glyph.rows; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        if (glyph.InkAt(row, column)) {
          const int at = pen + glyph.left + column;
          // For example, with ascent 6 and a glyph top of 5, glyph row 0 lands on cell row 1.
          line.pixels.push_back({ascent - glyph.top + row, at});
          left = std::min(left, at);
          right = std::max(right, at + 1);
        }
      }
    }
    pen += glyph.advance;
  }
  // A line without ink keeps ink_left and ink_right at 0, so Width is 0 rather than a sum of the
  // sentinels.
  if (!line.pixels.empty()) {
    line.ink_left = left;
    line.ink_right = right;
  }
  return line;
}

void PlaceLine(const SetLine& line, int cell_height, int first_row, int rows, Alignment alignment,
               logo::LogoBitmap& picture) {
  // Integer division truncates toward zero. With 14 rows and a 12-row cell, top is first_row + 1.
  // With 7 rows and a 12-row cell, top is first_row - 2, and the test below clips the overflow.
  const int top = first_row + (rows - cell_height) / 2;
  int start = 0;
  switch (alignment) {
    case Alignment::kLeft:
      start = 0;
      break;
    case Alignment::kCenter:
      start = (logo::kPictureWidth - line.Width()) / 2;
      break;
    case Alignment::kRight:
      start = logo::kPictureWidth - line.Width();
      break;
  }
  // The shift moves ink_left onto start. Centring ink 40 wide gives start 16.
  const int shift = start - line.ink_left;
  for (const SetLine::Pixel& pixel : line.pixels) {
    const int row = top + pixel.row;
    const int column = shift + pixel.column;
    if (row >= first_row && row < first_row + rows && column >= 0 && column < logo::kPictureWidth) {
      picture.SetPixel(row, column);
    }
  }
}

}  // namespace lettering
