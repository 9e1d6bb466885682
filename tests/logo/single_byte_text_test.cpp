/*
 * Checks the conversions between UTF-8 and Windows-1252, and the UTF-8 to code point decoder, case
 * by case. It includes text that is not UTF-8, and round trips over every byte and several code
 * points.
 */
#include "logo/single_byte_text.h"

#include <gtest/gtest.h>

namespace logo {
namespace {

TEST(SingleByteText, Utf8ToWindows1252) {
  struct Case {
    std::string utf8, expected, why;
  };
  // Each case carries its reason, printed on failure. The last three show that bytes which are not
  // valid UTF-8, an overlong form among them, pass through unchanged instead of turning into ?.
  for (const Case& c : {
           Case{"mylogo", "mylogo", "ASCII is unchanged"},
           Case{"caf\xC3\xA9", "caf\xE9", "Latin-1 letters keep their code"},
           Case{"\xE2\x82\xAC"
                "5",
                "\x80"
                "5",
                "the euro sign is 0x80"},
           Case{"\xC5\x93", "\x9C", "oe ligature from the 0x80-0x9F block"},
           Case{"\xE6\x97\xA5x", "?x", "no single-byte form becomes ?"},
           Case{"\xF0\x9F\x98\x80", "?", "a four-byte character is one ?"},
           Case{"bad\xE9name", "bad\xE9name", "not UTF-8: the bytes are kept"},
           Case{"\xC0\xAF", "\xC0\xAF", "an overlong form is not UTF-8"},
           Case{"", "", "empty"},
       }) {
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.expected) << c.why;
  }
}

TEST(SingleByteText, Windows1252ToUtf8DecodesEveryByte) {
  EXPECT_EQ(Windows1252ToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xC2\x81") << "undefined bytes map to C1 controls";
  // Every byte from 1 to 255, the undefined ones included, must come back unchanged after decoding
  // to UTF-8 and encoding again.
  for (int byte = 1; byte < 256; ++byte) {
    const std::string single(1, static_cast<char>(byte));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(single)), single) << "byte " << byte;
  }
}

TEST(SingleByteText, Utf8ToCodePointsReadsInvalidTextAsWindows1252) {
  EXPECT_EQ(Utf8ToCodePoints("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"A\u00E9\u20AC\U0001F600");
  EXPECT_EQ(Utf8ToCodePoints("caf\xE9 \x80"), U"caf\u00E9 \u20AC") << "not UTF-8: each byte";
  EXPECT_EQ(Utf8ToCodePoints(""), U"");
  // U+10FFFF is the highest code point, so these round trips cover UTF-8 forms of one to four
  // bytes.
  for (const char32_t code_point : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
    EXPECT_EQ(Utf8ToCodePoints(CodePointToUtf8(code_point)), std::u32string(1, code_point));
  }
}

}  // namespace
}  // namespace logo
