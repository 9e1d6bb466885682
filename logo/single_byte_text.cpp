/*
 * Converts between UTF-8 and Windows-1252 bytes through one 32-entry table for bytes 0x80 to 0x9F;
 * every other byte below 0x100 is its own code point. Text is checked whole for valid UTF-8 before
 * it is decoded, so the decoding loops can take each sequence for granted. Text that is invalid
 * keeps its bytes.
 */
#include "logo/single_byte_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace logo {
namespace {

// Code points of bytes 0x80 to 0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined and
// keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    return kHighControls[byte - 0x80u];
  }
  return byte;
}

// Code points 0x80 to 0x9F fall through to the table search, so only the five undefined values
// found there map back; U+0080, for one, gives nothing.
std::optional<unsigned char> ByteOfCodePoint(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<unsigned char>(code_point);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code_point) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence at text[at]; its code point and length, or nothing when the
// bytes there are no well-formed sequence (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t at) {
  // text[at] is read unchecked, so at must be below text.size().
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    return std::pair{char32_t{lead}, std::size_t{1}};
  } else if ((lead & 0xE0) == 0xC0) {
    // For C3 A9 the lead leaves 0x03, and the continuation then gives (0x03 << 6) | 0x29, which is
    // U+00E9.
    length = 2, code_point = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code_point = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code_point = lead & 0x07u, minimum = 0x10000;
  } else {
    // Stray continuation bytes and leads of 0xF8 and up end here.
    return std::nullopt;
  }
  // This is checked before any continuation byte is read, so a sequence cut off by the end of the
  // text fails rather than reading past it.
  if (at + length > text.size()) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto continuation = static_cast<unsigned char>(text[at + i]);
    if ((continuation & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code_point = (code_point << 6) | (continuation & 0x3Fu);
  }
  // Rejects overlong forms such as C0 80, which yields 0, below the minimum 0x80, and the
  // four-byte leads F5 to F7, whose values exceed 0x10FFFF.
  if (code_point < minimum || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return std::nullopt;
  }
  return std::pair{code_point, length};
}

void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// Stops at the first bad sequence, so a single stray byte makes the whole text invalid.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto decoded = DecodeUtf8(text, at);
    if (!decoded) {
      return false;
    }
    at += decoded->second;
  }
  return true;
}

}  // namespace

std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8At(std::string_view text,
                                                             std::size_t at) {
  return DecodeUtf8(text, at);
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) {
    return std::string(utf8);
  }
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    // Dereferencing is sound because IsValidUtf8 has already walked the same sequences.
    const auto [code_point, length] = *DecodeUtf8(utf8, at);
    // Each code point gives one byte, so out never grows past utf8.size(), which the reserve
    // covers.
    out += static_cast<char>(ByteOfCodePoint(code_point).value_or('?'));
    at += length;
  }
  return out;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  if (!IsValidUtf8(utf8)) {
    // Each byte maps on its own, which is the same reading Windows1252ToUtf8 gives those kept
    // bytes.
    for (char byte : utf8) {
      out += CodePointOfByte(static_cast<unsigned char>(byte));
    }
    return out;
  }
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [code_point, length] = *DecodeUtf8(utf8, at);
    out += code_point;
    at += length;
  }
  return out;
}

std::string CodePointToUtf8(char32_t code_point) {
  std::string out;
  AppendUtf8(out, code_point);
  return out;
}

std::string Windows1252ToUtf8(std::string_view single_byte) {
  // Most names are plain ASCII, which is the same text in both; this runs once for every
  // picture of a database at start.
  if (std::all_of(single_byte.begin(), single_byte.end(),
                  [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    return std::string(single_byte);
  }
  std::string out;
  out.reserve(single_byte.size() * 2);
  // Byte 0x80 reads kHighControls[0], 0x20AC, and becomes three UTF-8 bytes; 0xE9 becomes two.
  for (char byte : single_byte) {
    AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(byte)));
  }
  return out;
}

}  // namespace logo
