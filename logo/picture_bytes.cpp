/*
 * Copies the header, then appends the picture's bytes unchanged or with every bit flipped.
 */
#include "logo/picture_bytes.h"

namespace logo {

std::vector<std::uint8_t> AppendPictureBytes(std::vector<std::uint8_t> header,
                                             const LogoBitmap& picture, PixelBits bits) {
  // XOR with 0xFF flips all eight pixels of a byte, and 0x00 keeps them.
  const std::uint8_t flip = bits == PixelBits::kDarkIsZero ? 0xFF : 0x00;
  header.reserve(header.size() + kPictureBytes);
  for (std::uint8_t byte : picture.bytes) {
    header.push_back(static_cast<std::uint8_t>(byte ^ flip));
  }
  return header;
}

}  // namespace logo
