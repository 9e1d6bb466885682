#include "logo/otb_file.h"

namespace logo {

std::optional<RowBitmapLayout> OtbLayout(std::span<const std::uint8_t> start,
                                         std::uint64_t file_size) {
  constexpr std::size_t kHeaderBytes = 4;
  if (start.size() < kHeaderBytes || start[0] != 0 || start[1] == 0 || start[2] == 0 ||
      start[3] != 1) {
    return std::nullopt;
  }
  const RowBitmapLayout layout{start[1], start[2], kHeaderBytes, true};
  if (file_size != layout.FileBytes()) {
    return std::nullopt;
  }
  return layout;
}

}  // namespace logo
