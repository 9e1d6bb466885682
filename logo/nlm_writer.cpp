/*
 * Writes a picture as an NLM file: ten header bytes, then the picture bytes with a set bit dark.
 */
#include "logo/nlm_writer.h"

#include "logo/picture_bytes.h"

namespace logo {

std::vector<std::uint8_t> EncodeNlmFile(const LogoBitmap& picture, NlmType type) {
  return AppendPictureBytes({'N', 'L', 'M', ' ', 0x01, static_cast<std::uint8_t>(type), 0x00,
                             kPictureWidth, kPictureHeight, 0x01},
                            picture, PixelBits::kDarkIsOne);
}

}  // namespace logo
