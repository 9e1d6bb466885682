// WBMP files of type 0, the WAP bitmap.
//
// Layout by the standard (netpbm's pbmtowbmp and ImageMagick write it): 00 (type 0), 00 (the
// fixed header), the width and the height as multi-byte integers (seven bits a byte, most
// significant first, the top bit set on every byte but the last), then the picture in rows of
// whole bytes with the standard's colours: a set bit white, a clear bit black (dark). The
// format has no signature, so a file is taken as one only when its header is well formed and
// its length is exactly what the width and height call for. The program's picture is written
// as 72 x 14, 130 bytes, dark pixels as clear bits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "logo/row_bitmap.h"

namespace logo {

// The most bytes the header can take: two, and two integers of at most four bytes each.
inline constexpr std::size_t kWbmpHeaderMaxBytes = 10;

// The layout of the WBMP file whose first bytes are start (at least kWbmpHeaderMaxBytes of
// them, or the whole file) and whose length is file_size, or nothing when it is not one.
std::optional<RowBitmapLayout> WbmpLayout(std::span<const std::uint8_t> start,
                                          std::uint64_t file_size);

// The whole WBMP file of picture.
std::vector<std::uint8_t> EncodeWbmpFile(const LogoBitmap& picture);

}  // namespace logo
