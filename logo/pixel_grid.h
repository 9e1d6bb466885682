// PixelGrid: a decoded picture of any size, one dark-or-background flag per pixel, before the
// size rules turn it into the one 72 x 14 picture (see logo/picture_fit.h).
//
// Rows top first, each row left to right. Readers of picture files fill it; nothing here
// knows a file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace logo {

struct PixelGrid {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> dark;  // width * height flags, 1 dark

  // A grid of width x height background pixels; both must be positive.
  static PixelGrid Blank(int width, int height) {
    PixelGrid grid;
    grid.width = width;
    grid.height = height;
    grid.dark.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return grid;
  }

  [[nodiscard]] bool DarkAt(int row, int column) const { return dark[Index(row, column)] != 0; }
  void SetDark(int row, int column) { dark[Index(row, column)] = 1; }

 private:
  [[nodiscard]] std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(column);
  }
};

}  // namespace logo
