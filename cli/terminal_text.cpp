/*
 * Escapes text for a terminal by walking it one UTF-8 sequence at a time; the name functions first
 * decode Windows-1252 to UTF-8 and share the same IsControl test.
 */
#include "cli/terminal_text.h"

#include <algorithm>
#include <cstdint>

#include "logo/single_byte_text.h"

namespace cli {
namespace {

bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

void AppendEscaped(std::string& out, std::uint8_t value) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[value >> 4];
  out += kHex[value & 0xF];
}

}  // namespace

std::string TerminalText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto decoded = logo::DecodeUtf8At(utf8, at);
    if (!decoded) {
      // An undecodable byte is escaped alone and the walk resumes at the next byte, so 0xFF
      // becomes \xFF.
      AppendEscaped(out, static_cast<std::uint8_t>(utf8[at]));
      ++at;
      continue;
    }
    const auto [code_point, length] = *decoded;
    if (IsControl(code_point)) {
      // IsControl holds only below 0xA0, so the code point fits the byte cast: ESC gives \x1B.
      AppendEscaped(out, static_cast<std::uint8_t>(code_point));
    } else if (code_point == '\\') {
      out += "\\\\";
    } else {
      out.append(utf8.substr(at, length));
    }
    at += length;
  }
  return out;
}

std::string TerminalName(std::string_view windows1252) {
  return TerminalText(logo::Windows1252ToUtf8(windows1252));
}

bool NameHoldsControlCharacter(std::string_view windows1252) {
  return TextHoldsControlCharacter(logo::Windows1252ToUtf8(windows1252));
}

bool TextHoldsControlCharacter(std::string_view utf8) {
  const std::u32string code_points = logo::Utf8ToCodePoints(utf8);
  return std::any_of(code_points.begin(), code_points.end(), IsControl);
}

}  // namespace cli
