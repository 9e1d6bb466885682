#include "logo/wbmp_writer.h"

#include "logo/picture_bytes.h"

namespace logo {
namespace {

// A multi-byte integer: seven bits a byte, the highest group first, the top bit set on every
// byte but the last.
void AppendMultiByteInteger(std::vector<std::uint8_t>& out, unsigned value) {
  std::uint8_t groups[5];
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

std::vector<std::uint8_t> EncodeWbmpFile(const LogoBitmap& picture) {
  std::vector<std::uint8_t> header = {0x00, 0x00};
  AppendMultiByteInteger(header, kPictureWidth);
  AppendMultiByteInteger(header, kPictureHeight);
  return AppendPictureBytes(std::move(header), picture, PixelBits::kDarkIsZero);
}

}  // namespace logo
