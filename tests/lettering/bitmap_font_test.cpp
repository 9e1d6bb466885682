#include "lettering/bitmap_font.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace lettering {
namespace {

// A font that cannot serve is no font: the caller refuses with the file's name instead of
// drawing from a stand-in.
TEST(BitmapFont, OpensOnlyABitmapStrikeOfTheCellHeight) {
  logo_test::ScratchFolder folder;
  const std::string not_a_font = (folder / "not-a-font.pcf").string();
  logo_test::WriteFile(not_a_font, "STARTFONT but not really\n");
  const std::string missing = (folder / "missing.pcf.gz").string();

  const struct {
    std::string_view path;
    int cell_height;
    bool opens;
  } cases[] = {
      {"/usr/share/fonts/X11/misc/5x7.pcf.gz", 7, true},
      {"/usr/share/fonts/X11/misc/5x7.pcf.gz", 8, false},  // no strike of that height
      {"/usr/share/fonts/opentype/terminus/terminus-bold.otb", 12, true},
      {"/usr/share/fonts/opentype/terminus/terminus-bold.otb", 13, false},
      {kCaptionFontPath, 12, false},  // an outline font would be rendered, not drawn
      {missing, 7, false},
      {not_a_font, 7, false},
  };
  for (const auto& c : cases) {
    const BitmapFontEntry entry{"test", c.path, "test", 5, c.cell_height};
    EXPECT_EQ(BitmapFont::Open(entry).has_value(), c.opens) << c.path << " " << c.cell_height;
  }
}

TEST(BitmapFont, GlyphsAreTheFontsOwnBits) {
  const std::optional<BitmapFont> font = BitmapFont::Open(*FindBitmapFont("small"));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Ascent(), 6);
  const std::optional<Glyph> glyph = font->GlyphFor(U'I');
  ASSERT_TRUE(glyph);
  EXPECT_EQ(glyph->advance, 5);
  std::string drawn;
  for (int row = 0; row < glyph->rows; ++row) {
    for (int column = 0; column < glyph->width; ++column) {
      drawn += glyph->InkAt(row, column) ? '#' : '.';
    }
    drawn += '|';
  }
  // misc-fixed keeps its whole 5 x 7 cell in every glyph, the baseline under row 6.
  EXPECT_EQ(drawn, ".###.|..#..|..#..|..#..|..#..|.###.|.....|");
  EXPECT_EQ(glyph->left, 0);
  EXPECT_EQ(glyph->top, 6);
  EXPECT_FALSE(font->GlyphFor(U'\u4E2D').has_value());
}

}  // namespace
}  // namespace lettering
