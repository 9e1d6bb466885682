#include "logo/pbm_writer.h"

#include <string_view>

#include "logo/row_bitmap.h"

namespace logo {

std::vector<std::uint8_t> EncodePbmFile(const LogoBitmap& picture) {
  constexpr std::string_view kHeader = "P4\n72 14\n";
  return PackRowBitmap({kHeader.begin(), kHeader.end()}, picture, true);
}

}  // namespace logo
