// OTB files, the over-the-air bitmap that a logo text message carries.
//
// Layout as ImageMagick writes and reads it: 00 (no extensions), width, height, 01 (one bit
// deep), then the picture in rows of whole bytes, a set bit dark. The format has no
// signature, so a file is taken as one only when its header is exactly this and its length is
// exactly what the width and height call for (an 84 x 48 OTB is 532 bytes). The program's
// picture is written as 72 x 14, 130 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "logo/row_bitmap.h"

namespace logo {

// The layout of the OTB file whose first bytes are start and whose length is file_size, or
// nothing when it is not one.
std::optional<RowBitmapLayout> OtbLayout(std::span<const std::uint8_t> start,
                                         std::uint64_t file_size);

// The whole OTB file of picture.
std::vector<std::uint8_t> EncodeOtbFile(const LogoBitmap& picture);

}  // namespace logo
