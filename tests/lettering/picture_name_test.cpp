/*
 * Checks how NameForTextPicture picks a picture's name. A given name of at most 31 characters is
 * kept. Otherwise the text's lines are joined by a space, turned into single bytes (é to 0xE9, €
 * to 0x80, an unmappable Ж to '?') and cut to 31 characters. A longer given name is refused with a
 * message, and the output is left untouched.
 */
#include "lettering/picture_name.h"

#include <gtest/gtest.h>

namespace lettering {
namespace {

TEST(PictureName, FromTheNameGivenOrTheText) {
  // 31 one-byte characters is the longest name accepted. The 31 two-byte é characters must also
  // come out as 31 single bytes of 0xE9.
  const std::string thirty_one(31, 'n');
  const std::string thirty_one_e_acute(31, '\xE9');
  const struct {
    std::optional<std::string_view> given;
    std::string_view first;
    std::optional<std::string_view> second;
    std::string_view name;
  } cases[] = {
      {std::nullopt, "RETRO", "GSM", "RETRO GSM"},
      {std::nullopt, "RETRO", std::nullopt, "RETRO"},
      {std::nullopt, "Caf\xC3\xA9.net", "\xE2\x82\xAC", "Caf\xE9.net \x80"},
      {std::nullopt, "\xD0\x96", std::nullopt, "?"},
      {std::nullopt, "ABCDEFGHIJKLMNOP", "QRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOP QRSTUVWXYZ0123"},
      {"my.logo", "RETRO", std::nullopt, "my.logo"},
      {thirty_one, "RETRO", std::nullopt, thirty_one},
      // Thirty-one characters, each two bytes in UTF-8 but one in the name.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9",
       "RETRO", std::nullopt, thirty_one_e_acute},
  };
  for (const auto& c : cases) {
    std::string name;
    std::string refusal;
    // The refusal is streamed so that a failing case shows why it was refused.
    EXPECT_TRUE(NameForTextPicture(c.given, c.first, c.second, name, refusal)) << refusal;
    EXPECT_EQ(name, c.name);
  }
}

TEST(PictureName, AGivenNameOfMoreThan31CharactersIsRefused) {
  std::string name = "kept";
  std::string refusal;
  // 32 characters is one past the limit, counted in characters as for the given names above.
  EXPECT_FALSE(NameForTextPicture(std::string(32, 'n'), "RETRO", std::nullopt, name, refusal));
  EXPECT_EQ(refusal, "the name '" + std::string(32, 'n') +
                         "' has 32 characters; a picture's name has at most 31");
  // The name keeps its earlier value, so a refusal writes nothing into it.
  EXPECT_EQ(name, "kept");
}

}  // namespace
}  // namespace lettering
