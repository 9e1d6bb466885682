#include "logo/wbmp_file.h"

#include <utility>

namespace logo {
namespace {

// Four bytes of seven bits hold sides up to 2^28 - 1, far beyond any picture taken; a longer
// integer is no header of ours.
constexpr int kIntegerMaxBytes = 4;

// Reads a multi-byte integer at at, moving at past it; nothing when it does not end within
// kIntegerMaxBytes bytes or within start.
std::optional<int> MultiByteInteger(std::span<const std::uint8_t> start, std::size_t& at) {
  int value = 0;
  for (int count = 0; count < kIntegerMaxBytes && at < start.size(); ++count) {
    const std::uint8_t byte = start[at++];
    value = (value << 7) | (byte & 0x7F);
    if ((byte & 0x80) == 0) {
      return value;
    }
  }
  return std::nullopt;
}

// Appends value as a multi-byte integer, the inverse of MultiByteInteger.
void AppendMultiByteInteger(std::vector<std::uint8_t>& out, unsigned value) {
  std::uint8_t groups[kIntegerMaxBytes + 1];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) {
    out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  }
  out.push_back(groups[0]);
}

}  // namespace

std::optional<RowBitmapLayout> WbmpLayout(std::span<const std::uint8_t> start,
                                          std::uint64_t file_size) {
  if (start.size() < 2 || start[0] != 0 || start[1] != 0) {
    return std::nullopt;
  }
  std::size_t at = 2;
  const std::optional<int> width = MultiByteInteger(start, at);
  const std::optional<int> height = width ? MultiByteInteger(start, at) : std::nullopt;
  if (!height || *width == 0 || *height == 0) {
    return std::nullopt;
  }
  const RowBitmapLayout layout{*width, *height, at, false};
  if (file_size != layout.FileBytes()) {
    return std::nullopt;
  }
  return layout;
}

std::vector<std::uint8_t> EncodeWbmpFile(const LogoBitmap& picture) {
  std::vector<std::uint8_t> header = {0x00, 0x00};
  AppendMultiByteInteger(header, kPictureWidth);
  AppendMultiByteInteger(header, kPictureHeight);
  return PackRowBitmap(std::move(header), picture, false);
}

}  // namespace logo
