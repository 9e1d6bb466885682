#include "images/declared_size.h"

#include <cstddef>

#include "logo/byte_order.h"

namespace logo {
namespace {

std::int64_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return DecodeFixed32(bytes.subspan(at).first<4>());
}

std::int64_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return DecodeFixed16LittleEndian(bytes.subspan(at).first<2>());
}

// A signed 32-bit little-endian number, as BMP stores its width and height.
std::int64_t LittleEndianSigned32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(DecodeFixed32LittleEndian(bytes.subspan(at).first<4>()));
}

std::int64_t Magnitude(std::int64_t value) {
  return value < 0 ? -value : value;
}

}  // namespace

std::optional<DeclaredSize> DeclaredPngSize(std::span<const std::uint8_t> start) {
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  if (start.size() < 24) {
    return std::nullopt;
  }
  return DeclaredSize{BigEndian32(start, 16), BigEndian32(start, 20)};
}

std::optional<DeclaredSize> DeclaredGifSize(std::span<const std::uint8_t> start) {
  // Signature and version (6), screen width (2), screen height (2).
  if (start.size() < 10) {
    return std::nullopt;
  }
  return DeclaredSize{LittleEndian16(start, 6), LittleEndian16(start, 8)};
}

std::optional<DeclaredSize> DeclaredBmpSize(std::span<const std::uint8_t> start) {
  // File header (14), info header size (4); the old 12-byte header has 16-bit sides.
  if (start.size() < 26) {
    return std::nullopt;
  }
  if (LittleEndianSigned32(start, 14) == 12) {
    return DeclaredSize{LittleEndian16(start, 18), LittleEndian16(start, 20)};
  }
  return DeclaredSize{Magnitude(LittleEndianSigned32(start, 18)),
                      Magnitude(LittleEndianSigned32(start, 22))};
}

}  // namespace logo
