// Setting a line of glyphs and placing it into a picture.
//
// A line's width is that of its ink: from its leftmost to its rightmost set pixel, so blank
// columns a font keeps beside its letters, and spaces at either end, take no room when the
// line is aligned. Vertically the font's whole cell is centred on the rows the line has,
// which keeps every line of a font on the same baseline whatever its letters.
#pragma once

#include <span>
#include <vector>

#include "lettering/bitmap_font.h"
#include "logo/logo_bitmap.h"

namespace lettering {

enum class Alignment { kLeft, kCenter, kRight };

// A line's set pixels, rows counted from the top of the font's cell and columns from the pen's
// start.
struct SetLine {
  struct Pixel {
    int row;
    int column;
  };
  std::vector<Pixel> pixels;
  int ink_left = 0;   // leftmost set column
  int ink_right = 0;  // one past the rightmost set column

  [[nodiscard]] int Width() const { return ink_right - ink_left; }
};

// glyphs side by side, each at the pen position, the pen moving on by each glyph's advance;
// ascent places the baseline below the cell's top row.
SetLine SetGlyphs(std::span<const Glyph> glyphs, int ascent);

// Draws line into picture on rows first_row to first_row + rows - 1: the cell of cell_height
// rows centred on them (an odd row left over goes below), the ink aligned across the picture's
// 72 columns. Pixels that fall outside those rows or columns are left out.
void PlaceLine(const SetLine& line, int cell_height, int first_row, int rows, Alignment alignment,
               logo::LogoBitmap& picture);

}  // namespace lettering
