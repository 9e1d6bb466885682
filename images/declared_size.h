// The width and height a picture file's header declares, read from its first bytes before any
// decoder runs, for the formats whose decoder would otherwise read more than the header to
// learn it (Qt's PNG reader reads on to the first image data).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "images/picture_kind.h"

namespace logo {

struct DeclaredSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// start: the file's first bytes. PNG: the IHDR chunk that must come first; GIF: the logical
// screen; BMP: the info header (a negative height is a top-down picture of that height).
// Nothing for the other kinds, or when the bytes are too few to hold the header.
std::optional<DeclaredSize> DeclaredSizeOf(PictureKind kind, std::span<const std::uint8_t> start);

}  // namespace logo
