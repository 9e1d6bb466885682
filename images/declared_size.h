// The width and height a picture file's header declares, read from its first bytes before any
// decoder runs, for the formats whose decoder would otherwise read more than the header to
// learn it (Qt's PNG reader reads on to the first image data).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace logo {

// Whether the lengths a file declares for its parts lie within the file: a reader that sets
// aside memory by such a length before reading the part would otherwise set aside what the
// bytes present never fill.
enum class DeclaredLengths {
  kWithinFile,
  kBeyondFile,  // a part runs past the file's end: damaged
  kUnreadable,  // a read of the file failed
};

struct DeclaredSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// start: the file's first bytes; nothing when they are too few to hold the header.
// PNG: the IHDR chunk that must come first.
std::optional<DeclaredSize> DeclaredPngSize(std::span<const std::uint8_t> start);
// GIF: the logical screen.
std::optional<DeclaredSize> DeclaredGifSize(std::span<const std::uint8_t> start);
// BMP: the info header (a negative height is a top-down picture of that height).
std::optional<DeclaredSize> DeclaredBmpSize(std::span<const std::uint8_t> start);

}  // namespace logo
