/*
 * Inverts a picture byte by byte, and counts its dark pixels with popcount to judge whether it is
 * mostly dark.
 */
#include "logo/picture_inversion.h"

#include <bit>

namespace logo {

LogoBitmap InvertedPicture(const LogoBitmap& picture) {
  LogoBitmap inverted;
  for (std::size_t i = 0; i < kPictureBytes; ++i) {
    inverted.bytes[i] = static_cast<std::uint8_t>(~picture.bytes[i]);
  }
  return inverted;
}

bool IsMostlyDark(const LogoBitmap& picture) {
  int dark = 0;
  for (std::uint8_t byte : picture.bytes) {
    dark += std::popcount(byte);
  }
  // Exactly 504 of 1,008 dark is not mostly dark.
  return dark > kPictureWidth * kPictureHeight / 2;
}

}  // namespace logo
