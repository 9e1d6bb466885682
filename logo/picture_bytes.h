// The picture's 126 bytes as the one-bit file formats carry them after their headers: the
// layout LogoBitmap keeps (rows top first, 9 bytes a row, leftmost pixel in the most
// significant bit), with a set bit meaning dark or, in formats whose 1 is white, background.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"

namespace logo {

enum class PixelBits { kDarkIsOne, kDarkIsZero };

// header followed by the picture's bytes, the bits as bits says.
std::vector<std::uint8_t> AppendPictureBytes(std::vector<std::uint8_t> header,
                                             const LogoBitmap& picture, PixelBits bits);

}  // namespace logo
