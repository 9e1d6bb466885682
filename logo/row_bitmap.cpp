#include "logo/row_bitmap.h"

namespace logo {

PixelGrid UnpackRowBitmap(std::span<const std::uint8_t> file, const RowBitmapLayout& layout) {
  PixelGrid grid = PixelGrid::Blank(layout.width, layout.height);
  for (int row = 0; row < layout.height; ++row) {
    const std::size_t row_at =
        layout.data_offset + static_cast<std::size_t>(row) * layout.RowBytes();
    for (int column = 0; column < layout.width; ++column) {
      const std::uint8_t byte = file[row_at + static_cast<std::size_t>(column / 8)];
      const bool set = (byte & (0x80u >> (column % 8))) != 0;
      if (set == layout.set_bit_is_dark) {
        grid.SetDark(row, column);
      }
    }
  }
  return grid;
}

}  // namespace logo
