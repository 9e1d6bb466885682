// The byte layout of the Nokia phone-graphics files, shared by their reader (graphic_file.h)
// and their writer (graphic_file_writer.h).
//
//   NOL (operator logo), 20-byte header:
//     "NOL", 00 01 00, operator code (MCC then MNC, each 16-bit little-endian),
//     48 00 0E 00 (width 72, height 14), 01 00, 01 00, 00 00
//   NGG (group graphic) and NCG (caller graphic), 16-byte header:
//     "NGG" or "NCG", 00 01 00, 48 00 0E 00, 01 00, 01 00, 00 00
//   then 1,008 pixel characters, 14 rows of 72, top row first, '1' dark and '0' background.
#pragma once

#include <cstddef>

#include "logo/logo_bitmap.h"

namespace logo {

inline constexpr std::size_t kGraphicSignatureBytes = 3;
inline constexpr std::size_t kOperatorLogoHeaderBytes = 20;
// Where a NOL file's operator code lies: 4 bytes, after the signature and the version.
inline constexpr std::size_t kOperatorCodeOffset = 6;
inline constexpr std::size_t kGroupGraphicHeaderBytes = 16;
inline constexpr std::size_t kGraphicPixelCharacters = kPictureBytes * 8;  // 1,008
inline constexpr char kDarkPixelCharacter = '1';
inline constexpr char kBackgroundPixelCharacter = '0';

}  // namespace logo
