// Canvas: draws into one 72 x 14 picture with a few primitives (points, lines, text).
//
// Every primitive clips to the picture, so a shape may reach past an edge without harm;
// the sample pictures are drawn from simple formulas that are easier to read unclipped.
#pragma once

#include <initializer_list>
#include <string_view>

#include "logo/logo_bitmap.h"

namespace tools {

class Canvas {
 public:
  // Sets the pixel at (row, column) when it lies inside the picture; ignores it otherwise.
  void Plot(int row, int column);
  // A straight line between two points, both ends included.
  void Line(int row0, int column0, int row1, int column1);
  // The outline of an axis-parallel rectangle.
  void Frame(int top, int left, int bottom, int right);
  // A pattern of rows, top row first, its top-left corner at (top, left); '#' sets a pixel.
  void Pattern(int top, int left, std::initializer_list<std::string_view> rows);
  // Text in the 5 x 7 font of font.h, each font pixel drawn as a scale x scale square; the
  // letters are one font column apart. Characters the font lacks leave a blank cell.
  void Text(int top, int left, std::string_view text, int scale);

  [[nodiscard]] const logo::LogoBitmap& Picture() const { return picture_; }

 private:
  logo::LogoBitmap picture_;
};

}  // namespace tools
