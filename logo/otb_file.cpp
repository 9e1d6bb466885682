/*
 * Recognises an OTB file by its four header bytes and exact length, giving its row layout, and
 * writes the picture as one.
 */
#include "logo/otb_file.h"

namespace logo {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::uint8_t kOneBitDeep = 1;

}  // namespace

std::optional<RowBitmapLayout> OtbLayout(std::span<const std::uint8_t> start,
                                         std::uint64_t file_size) {
  if (start.size() < kHeaderBytes || start[0] != 0 || start[1] == 0 || start[2] == 0 ||
      start[3] != kOneBitDeep) {
    return std::nullopt;
  }
  const RowBitmapLayout layout{start[1], start[2], kHeaderBytes, true};
  // The format has no signature, so a length that differs by even one byte from the layout's total
  // refuses the file.
  if (file_size != layout.FileBytes()) {
    return std::nullopt;
  }
  return layout;
}

std::vector<std::uint8_t> EncodeOtbFile(const LogoBitmap& picture) {
  return PackRowBitmap({0x00, kPictureWidth, kPictureHeight, kOneBitDeep}, picture, true);
}

}  // namespace logo
