// Writing a picture as an NLM file, the logo file of the phone maker's PC software, as gammu
// writes it: "NLM ", 01, the type, 00, width 0x48, height 0x0E, 01, then the 126 picture
// bytes (rows top first, leftmost pixel in the most significant bit, 1 dark); 136 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "logo/logo_bitmap.h"

namespace logo {

enum class NlmType : std::uint8_t { kOperator = 0, kCaller = 1, kStartup = 2, kPicture = 3 };

std::vector<std::uint8_t> EncodeNlmFile(const LogoBitmap& picture, NlmType type);

}  // namespace logo
