// Writing a picture as a raw PBM file (netpbm's P4): "P4\n72 14\n", then rows of whole bytes,
// leftmost pixel in the most significant bit, 1 black (dark); 135 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"

namespace logo {

std::vector<std::uint8_t> EncodePbmFile(const LogoBitmap& picture);

}  // namespace logo
