// Bytes as upper-case hex, the way short messages and PDUs are printed for a person or a
// gateway to read: two digits a byte, each pair after an optional prefix ("%" for a URL).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

std::string UpperHex(const std::vector<std::uint8_t>& bytes, std::string_view before_each = "");

}  // namespace cli
