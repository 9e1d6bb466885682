// Conversions between the platform's UTF-8 text and the single-byte text of picture names.
//
// Picture names are Windows-1252, the character set the handheld's names use. File names
// arrive as UTF-8; a character without a Windows-1252 form becomes '?'. Text that is not
// valid UTF-8 keeps its bytes, so a file name in some legacy encoding still gives a name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace logo {

std::string Utf8ToWindows1252(std::string_view utf8);
// The characters of UTF-8 text as code points; text that is not valid UTF-8 is read as
// Windows-1252 bytes, as Utf8ToWindows1252 keeps it.
std::u32string Utf8ToCodePoints(std::string_view utf8);
// The code point of the well-formed UTF-8 sequence at text[at] and its length in bytes;
// nothing when the bytes there are none (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8At(std::string_view text, std::size_t at);
// One code point (up to U+10FFFF) as UTF-8.
std::string CodePointToUtf8(char32_t code_point);
// Every byte decodes: the five bytes Windows-1252 leaves undefined map to the C1 controls
// of the same value, as the platform's own conversion does.
std::string Windows1252ToUtf8(std::string_view single_byte);

}  // namespace logo
