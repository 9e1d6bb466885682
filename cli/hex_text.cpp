/*
 * Each byte becomes two upper-case hex digits, with the prefix before each pair.
 */
#include "cli/hex_text.h"

namespace cli {

std::string UpperHex(const std::vector<std::uint8_t>& bytes, std::string_view before_each) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * (2 + before_each.size()));
  for (const std::uint8_t byte : bytes) {
    text += before_each;
    // High nibble first: 0x3A gives "3A".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace cli
