// Writing a picture as a PNG or a one-bit BMP through Qt's image writers: a two-colour
// palette image, 72 x 14, palette entry 0 the background and 1 the dark pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "logo/logo_bitmap.h"

namespace images {

enum class PictureImageFormat { kPng, kBmp };

// The two colours, as 0xRRGGBB. Dark black on white unless a user asks otherwise.
struct PictureColors {
  std::uint32_t dark = 0x000000;
  std::uint32_t background = 0xFFFFFF;
};

// The whole file; nothing when Qt's writer fails.
std::optional<std::vector<std::uint8_t>> EncodePictureImage(const logo::LogoBitmap& picture,
                                                            PictureImageFormat format,
                                                            PictureColors colors);

}  // namespace images
