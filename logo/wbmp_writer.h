// Writing a picture as a WBMP file (the WAP bitmap, type 0): 00 00, the width and the height
// as multi-byte integers (0x48, 0x0E), then rows of whole bytes, leftmost pixel in the most
// significant bit, in the standard's colours: 1 white, 0 black, so a dark pixel is a 0
// (netpbm's pbmtowbmp writes the same bytes); 130 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"

namespace logo {

std::vector<std::uint8_t> EncodeWbmpFile(const LogoBitmap& picture);

}  // namespace logo
