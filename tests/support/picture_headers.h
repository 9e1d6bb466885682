// Picture files written byte by byte, for the cases the tools refuse to make: headers that
// declare sizes the file does not hold, frames the screen does not hold, CRCs broken on
// purpose. Plain C++ with no test framework.
#pragma once

#include <cstdint>
#include <string_view>

#include "tests/support/files.h"

namespace logo_test {

// The PNG signature and an IHDR chunk declaring width x height (8-bit grey), with a correct
// CRC, and nothing after it.
Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height);

// png (a whole PNG file) with the CRC of its first chunk of type chunk_type made wrong.
Bytes WithPngCrcBroken(Bytes png, std::string_view chunk_type);

// png with a chunk of type chunk_type holding data put before its IEND chunk, with a correct
// CRC unless crc_broken.
Bytes WithPngChunkBeforeTheEnd(Bytes png, std::string_view chunk_type, std::string_view data,
                               bool crc_broken = false);

// A BMP's file header and 40-byte info header declaring width x height at one bit a pixel,
// uncompressed, with a two-colour table and no rows.
Bytes BmpHeaderOnly(std::int32_t width, std::int32_t height);

// A GIF frame's place and size on the logical screen.
struct GifFrame {
  std::uint16_t left = 0;
  std::uint16_t top = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
};

// A GIF89a with a logical screen of screen_width x screen_height and a two-colour table,
// the blocks given in before_frame (extensions), then one frame whose image data is the
// LZW clear and end codes alone (its pixels are colour 0), then the trailer.
Bytes GifWithFrame(std::uint16_t screen_width, std::uint16_t screen_height, GifFrame frame,
                   const Bytes& before_frame = {});

}  // namespace logo_test
