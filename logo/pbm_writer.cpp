/*
 * Writes the picture as a raw PBM: the 9-byte text header plus 126 picture bytes, 135 bytes.
 */
#include "logo/pbm_writer.h"

#include <string_view>

#include "logo/picture_bytes.h"

namespace logo {

std::vector<std::uint8_t> EncodePbmFile(const LogoBitmap& picture) {
  constexpr std::string_view kHeader = "P4\n72 14\n";
  return AppendPictureBytes({kHeader.begin(), kHeader.end()}, picture, PixelBits::kDarkIsOne);
}

}  // namespace logo
