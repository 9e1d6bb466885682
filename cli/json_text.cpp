#include "cli/json_text.h"

namespace cli {

std::string JsonText(const nlohmann::json& value) {
  // Names decoded from Windows-1252 are always valid UTF-8, and paths are given to JSON only
  // once made valid; replace rather than throw all the same.
  const std::string dumped = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string text;
  text.reserve(dumped.size() + 1);
  constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < dumped.size(); ++i) {
    const auto byte = static_cast<unsigned char>(dumped[i]);
    // Outside a string JSON has only ASCII punctuation, digits and letters: these bytes are
    // inside one.
    unsigned code_point = 0;
    if (byte == 0x7F) {
      code_point = byte;
    } else if (byte == 0xC2 && i + 1 < dumped.size() &&
               static_cast<unsigned char>(dumped[i + 1]) < 0xA0) {
      code_point = static_cast<unsigned char>(dumped[++i]);
    } else {
      text += dumped[i];
      continue;
    }
    text += "\\u00";
    text += kHex[code_point >> 4];
    text += kHex[code_point & 0xF];
  }
  text += '\n';
  return text;
}

}  // namespace cli
