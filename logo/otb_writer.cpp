/*
 * Writes the picture as an OTB file: the four-byte header, then its 126 bytes with dark as 1.
 */
#include "logo/otb_writer.h"

#include "logo/picture_bytes.h"

namespace logo {

std::vector<std::uint8_t> EncodeOtbFile(const LogoBitmap& picture) {
  return AppendPictureBytes({0x00, kPictureWidth, kPictureHeight, 0x01}, picture,
                            PixelBits::kDarkIsOne);
}

}  // namespace logo
