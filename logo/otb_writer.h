// Writing a picture as an OTB file, the over-the-air bitmap a logo SMS carries, as
// ImageMagick writes it: 00, width 0x48, height 0x0E, depth 01, then the 126 picture bytes
// (rows top first, leftmost pixel in the most significant bit, 1 dark); 130 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"

namespace logo {

std::vector<std::uint8_t> EncodeOtbFile(const LogoBitmap& picture);

}  // namespace logo
