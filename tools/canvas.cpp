/*
 * Draws into the picture by reducing every primitive to Plot, the only place that checks the
 * picture's bounds. Line walks pixel by pixel between two points, Frame joins four such lines, and
 * Pattern and Text set one pixel for each '#' cell, Text enlarging each cell to a square.
 */
#include "tools/canvas.h"

#include <cstdlib>

#include "tools/font.h"

namespace tools {

void Canvas::Plot(int row, int column) {
  if (row >= 0 && row < logo::kPictureHeight && column >= 0 && column < logo::kPictureWidth) {
    picture_.SetPixel(row, column);
  }
}

void Canvas::Line(int row0, int column0, int row1, int column1) {
  // Bresenham's walk: one pixel per step along the longer axis.
  const int delta_columns = std::abs(column1 - column0);
  // delta_rows is kept negative so that error, the sum of both deltas, tracks how far the walk
  // strays from the true line; from (0,0) to (2,6) it starts at 6 - 2 = 4.
  const int delta_rows = -std::abs(row1 - row0);
  const int column_step = column0 < column1 ? 1 : -1;
  const int row_step = row0 < row1 ? 1 : -1;
  int error = delta_columns + delta_rows;
  int row = row0;
  int column = column0;
  while (true) {
    Plot(row, column);
    if (row == row1 && column == column1) {
      return;
    }
    // Each test may advance one axis, and both passing makes a diagonal step; the loop stops only
    // on reaching the end point exactly.
    const int doubled = 2 * error;
    if (doubled >= delta_rows) {
      error += delta_rows;
      column += column_step;
    }
    if (doubled <= delta_columns) {
      error += delta_columns;
      row += row_step;
    }
  }
}

void Canvas::Frame(int top, int left, int bottom, int right) {
  Line(top, left, top, right);
  Line(bottom, left, bottom, right);
  Line(top, left, bottom, left);
  Line(top, right, bottom, right);
}

void Canvas::Pattern(int top, int left, std::initializer_list<std::string_view> rows) {
  int row = top;
  for (std::string_view pattern_row : rows) {
    for (std::size_t column = 0; column < pattern_row.size(); ++column) {
      if (pattern_row[column] == '#') {
        Plot(row, left + static_cast<int>(column));
      }
    }
    ++row;
  }
}

void Canvas::Text(int top, int left, std::string_view text, int scale) {
  int cell_left = left;
  for (char letter : text) {
    if (const std::optional<Glyph> glyph = GlyphFor(letter)) {
      for (int glyph_row = 0; glyph_row < kGlyphHeight; ++glyph_row) {
        for (int glyph_column = 0; glyph_column < kGlyphWidth; ++glyph_column) {
          if ((*glyph)[static_cast<std::size_t>(glyph_row)]
                      [static_cast<std::size_t>(glyph_column)] != '#') {
            continue;
          }
          for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
              Plot(top + glyph_row * scale + dy, cell_left + glyph_column * scale + dx);
            }
          }
        }
      }
    }
    // The cursor moves a whole cell even when the glyph is missing, leaving a gap; at scale 2 each
    // letter takes 12 columns.
    cell_left += (kGlyphWidth + 1) * scale;
  }
}

}  // namespace tools
