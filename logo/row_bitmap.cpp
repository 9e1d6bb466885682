/*
 * Unpacks row bitmaps of any size into a PixelGrid, and packs the fixed LogoBitmap behind a
 * caller's header, inverting the bits when a set bit means background.
 */
#include "logo/row_bitmap.h"

namespace logo {

PixelGrid UnpackRowBitmap(std::span<const std::uint8_t> file, const RowBitmapLayout& layout) {
  PixelGrid grid = PixelGrid::Blank(layout.width, layout.height);
  for (int row = 0; row < layout.height; ++row) {
    const std::size_t row_at =
        layout.data_offset + static_cast<std::size_t>(row) * layout.RowBytes();
    for (int column = 0; column < layout.width; ++column) {
      const std::uint8_t byte = file[row_at + static_cast<std::size_t>(column / 8)];
      // Column 10 reads byte 1 of the row and tests mask 0x80 >> 2, which is 0x20.
      const bool set = (byte & (0x80u >> (column % 8))) != 0;
      if (set == layout.set_bit_is_dark) {
        grid.SetDark(row, column);
      }
    }
  }
  return grid;
}

std::vector<std::uint8_t> PackRowBitmap(std::vector<std::uint8_t> header, const LogoBitmap& picture,
                                        bool set_bit_is_dark) {
  // LogoBitmap keeps its rows in this very layout, 9 whole bytes a row, a set bit dark.
  const std::uint8_t flip = set_bit_is_dark ? 0x00 : 0xFF;
  header.reserve(header.size() + kPictureBytes);
  for (std::uint8_t byte : picture.bytes) {
    // XOR with 0xFF inverts every bit, so dark pixels become clear bits; 0x00 copies the bytes
    // unchanged.
    header.push_back(static_cast<std::uint8_t>(byte ^ flip));
  }
  return header;
}

}  // namespace logo
