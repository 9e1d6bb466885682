// The picture data that NLM, OTB and WBMP files share: rows of whole bytes, top row first,
// the leftmost pixel of each byte in its most significant bit, the unused low bits of a row's
// last byte ignored. The formats differ only in their headers and in which bit value is dark.
// Reading unpacks any size; writing packs the program's one picture, 72 x 14.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <vector>

#include "logo/logo_bitmap.h"
#include "logo/pixel_grid.h"

namespace logo {

struct RowBitmapLayout {
  int width = 0;                // at least 1
  int height = 0;               // at least 1
  std::size_t data_offset = 0;  // where the first row starts
  bool set_bit_is_dark = true;  // WBMP: a set bit is white
  [[nodiscard]] std::size_t RowBytes() const { return (static_cast<std::size_t>(width) + 7) / 8; }
  [[nodiscard]] std::size_t DataBytes() const {
    return RowBytes() * static_cast<std::size_t>(height);
  }
  [[nodiscard]] std::size_t FileBytes() const { return data_offset + DataBytes(); }
};

// The pixels of file as layout describes them; file must hold layout.FileBytes() bytes.
PixelGrid UnpackRowBitmap(std::span<const std::uint8_t> file, const RowBitmapLayout& layout);

// header followed by picture's 126 bytes in this layout: a set bit dark when set_bit_is_dark,
// else a set bit background.
std::vector<std::uint8_t> PackRowBitmap(std::vector<std::uint8_t> header, const LogoBitmap& picture,
                                        bool set_bit_is_dark);

}  // namespace logo
