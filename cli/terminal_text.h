// Text that is safe to write to a terminal: what logoscope-cli prints of a picture's name, a
// path or a header field goes through here, so that nothing reaches the terminal that it
// would obey (ESC sequences that retitle or clear it, a bell, a carriage return that hides
// what came before, a line feed that breaks list's one line per picture) and two different
// names never look alike.
//
// Each control character, U+0000 to U+001F, U+007F and U+0080 to U+009F, and each byte
// that is not part of valid UTF-8 is written as \xNN (two capital hexadecimal digits), and a
// backslash as \\; every other character is kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Text in UTF-8 (a path, a message), escaped; invalid UTF-8 is escaped byte by byte.
std::string TerminalText(std::string_view utf8);

// A picture's name, Windows-1252 as the database keeps it, decoded and escaped.
std::string TerminalName(std::string_view windows1252);

// Whether a picture's name (Windows-1252) holds a control character once decoded: one of
// the bytes 0x00 to 0x1F or 0x7F, or one of the five bytes Windows-1252 leaves undefined,
// which decode to C1 controls.
bool NameHoldsControlCharacter(std::string_view windows1252);
// Whether a name given in UTF-8 holds one, before its conversion could turn a C1 control
// into '?'; text that is not UTF-8 is read as Windows-1252 bytes, as the conversion keeps it.
bool TextHoldsControlCharacter(std::string_view utf8);

// The refusal of such a name, for rename, text --name and add.
inline constexpr std::string_view kNameHoldsControlCharacters =
    "a picture's name cannot hold control characters";

}  // namespace cli
