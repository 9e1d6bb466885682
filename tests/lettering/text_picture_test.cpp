/*
 * Tests DrawTextPicture, which draws one or two lines of text into a logo bitmap in a bitmap font
 * with an alignment, or returns false with a refusal message. Draw gathers the flag, picture and
 * refusal of one call into a Drawn. InkOf measures the box of dark pixels in a band of rows, so
 * that position and width can be checked column by column. Whole pictures are compared through the
 * same text drawing that `show` prints. The last test opens each catalogued font with BitmapFont
 * and checks every printable Windows-1252 character both through DrawTextPicture and against the
 * font's cell.
 */
#include "lettering/text_picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lettering/bitmap_font.h"
#include "lettering/font_catalog.h"
#include "logo/logo_bitmap.h"
#include "logo/picture_drawing.h"
#include "logo/single_byte_text.h"
#include "tests/support/lettered_pictures.h"
#include "tests/support/test_pictures.h"

namespace lettering {
namespace {

// The picture as `show` prints it: 14 lines of 72 characters, '#' dark.
const auto& Shown = logo::PictureDrawing;

// Holds all three outputs of one call, so that a test can assert on the flag and print the refusal
// when it fails.
struct Drawn {
  bool ok = false;
  logo::LogoBitmap picture;
  std::string refusal;
};

// A font of nullopt lets DrawTextPicture choose. The cases below show it choosing small for two
// lines and large for one line.
Drawn Draw(std::string_view first, std::optional<std::string_view> second,
           std::optional<std::string_view> font, Alignment alignment = Alignment::kCenter) {
  Drawn drawn;
  // The picture and refusal are filled in place, and the return value says which of the two is
  // meaningful.
  drawn.ok = DrawTextPicture({first, second, font, alignment}, drawn.picture, drawn.refusal);
  return drawn;
}

// The columns and rows the ink spans: first and one past the last.
struct InkBox {
  // The box starts inverted, with left and top at the far edges and right and bottom at zero, so
  // the first dark pixel sets all four. A band with no ink keeps this box, and its width right -
  // left is then 0 - 72 = -72.
  int left = logo::kPictureWidth, right = 0, top = logo::kPictureHeight, bottom = 0;
};
// Scans rows first_row to first_row + rows - 1. The callers keep that range within the picture's
// 14 rows.
InkBox InkOf(const logo::LogoBitmap& picture, int first_row, int rows) {
  InkBox box;
  for (int row = first_row; row < first_row + rows; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      if (picture.PixelAt(row, column)) {
        // Right and bottom are exclusive. A single dark pixel at row 2, column 5 gives left 5,
        // right 6, top 2 and bottom 3.
        box = {std::min(box.left, column), std::max(box.right, column + 1), std::min(box.top, row),
               std::max(box.bottom, row + 1)};
      }
    }
  }
  // Returned by value, so each band gets a fresh box.
  return box;
}

// A capital with an accent, the euro sign from Windows-1252's upper half and a descender
// show each font's cell: where its baseline lies and how its glyphs are cut.
TEST(TextPicture, EachFontDrawsItsOwnGlyphs) {
  // The shown strings end every row with a newline, matching PictureDrawing's output of 14 lines.
  const struct {
    std::string_view font;
    std::string_view shown;
  } cases[] = {
      {"tiny",
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"
       "............................#.#...#...#.................................\n"
       "............................#.#..#...#...##.............................\n"
       "............................###.#.#.###.#.#.............................\n"
       "............................#.#.##...#...##.............................\n"
       "............................#.#..##...#...#.............................\n"
       "........................................##..............................\n"
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"},
      {"small",
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"
       "..........................#..#...#....##................................\n"
       "..........................#..#..#....#..................................\n"
       "..........................####..##..###...###...........................\n"
       "..........................#..#.#.##.###..#..#...........................\n"
       "..........................#..#.##....#....##............................\n"
       "..........................#..#..##....##.#..............................\n"
       "..........................................###...........................\n"
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"},
      {"medium",
       "........................................................................\n"
       "........................................................................\n"
       ".................................#......................................\n"
       "........................#...#...#.....##................................\n"
       "........................#...#........#..#...............................\n"
       "........................#...#..###..###....####.........................\n"
       "........................#####.#...#..#....#...#.........................\n"
       "........................#...#.#####.###...#...#.........................\n"
       "........................#...#.#......#..#..####.........................\n"
       "........................#...#..###....##......#.........................\n"
       "..........................................#...#.........................\n"
       "...........................................###..........................\n"
       "........................................................................\n"
       "........................................................................\n"},
      {"large",
       "........................................................................\n"
       "........................................................................\n"
       "........................................................................\n"
       "........................#...#....#......................................\n"
       "........................#...#...#.....###...............................\n"
       "........................#...#..###...#...#.####.........................\n"
       "........................#####.#...#.####..#...#.........................\n"
       "........................#...#.#####..#....#...#.........................\n"
       "........................#...#.#.....####..#...#.........................\n"
       "........................#...#.#......#...##...#.........................\n"
       "........................#...#..####...###..####.........................\n"
       "..............................................#.........................\n"
       "...........................................###..........................\n"
       "........................................................................\n"},
  };
  // This ties the table to the catalogue: adding or removing a font fails here until its case is
  // written.
  ASSERT_EQ(std::size(cases), BitmapFonts().size());
  for (const auto& c : cases) {
    // H, é (two UTF-8 bytes), € (three bytes) and g, joined as one string by the split literal.
    const Drawn drawn = Draw(
        "H\xC3\xA9\xE2\x82\xAC"
        "g",
        std::nullopt, c.font);
    ASSERT_TRUE(drawn.ok) << c.font << ": " << drawn.refusal;
    // Comparing as text makes a failure print both pictures row by row.
    EXPECT_EQ(Shown(drawn.picture), c.shown) << c.font;
  }
}

TEST(TextPicture, TwoLinesShareTheRowsByDefaultInTheSmallFont) {
  // With no font named, two lines get the small font.
  const Drawn drawn = Draw("RETRO", "GSM", std::nullopt);
  ASSERT_TRUE(drawn.ok) << drawn.refusal;
  // The expected picture is shared with other tests through lettered_pictures.
  EXPECT_EQ(Shown(drawn.picture), logo_test::kRetroGsmInTheSmallFont);
}

// Each line's ink lands at the side it is aligned to, or with the columns left over split
// evenly (an odd one to the right); each line stays on its own rows.
TEST(TextPicture, EveryAlignmentOnOneAndTwoLines) {
  const struct {
    Alignment alignment;
    int first_left, second_left;  // the ink's first column on each line of two
    int one_line_left;            // and on one line
  } cases[] = {
      // "RETRO" in the small font is 24 columns of ink, "GSM" 14; in the large one "RETRO"
      // is 29, which leaves 43 columns to share.
      {Alignment::kLeft, 0, 0, 0},
      {Alignment::kCenter, 24, 29, 21},
      {Alignment::kRight, 48, 58, 43},
  };
  // For kCenter, 72 - 24 = 48 spare columns give 24 on the left, and 72 - 14 = 58 give 29. With 72
  // - 29 = 43, the left gets 21 and the right 22, the odd column going to the right.
  for (const auto& c : cases) {
    const Drawn two = Draw("RETRO", "GSM", "small", c.alignment);
    ASSERT_TRUE(two.ok) << two.refusal;
    // Rows 0 to 6 and 7 to 13: in the small font each line gets half of the 14 rows.
    const InkBox first = InkOf(two.picture, 0, 7);
    const InkBox second = InkOf(two.picture, 7, 7);
    EXPECT_EQ(first.left, c.first_left);
    // The ink width is the same under every alignment; only its starting column moves.
    EXPECT_EQ(first.right - first.left, 24);
    EXPECT_EQ(second.left, c.second_left);
    EXPECT_EQ(second.right - second.left, 14);

    // One line in a font of 12 rows: centred on the 14, one row spare above and below.
    const Drawn one = Draw("RETRO", std::nullopt, "large", c.alignment);
    ASSERT_TRUE(one.ok) << one.refusal;
    const InkBox box = InkOf(one.picture, 0, logo::kPictureHeight);
    // The width is checked apart from the position, so a wrong placement and a wrong glyph fail on
    // different lines.
    EXPECT_EQ(box.left, c.one_line_left);
    EXPECT_EQ(box.right - box.left, 29);
    EXPECT_EQ(box.top, 3) << "capitals start 2 rows into a cell that starts on row 1";
    // Bottom is exclusive: the capitals' ink runs over rows 3 to 10, and RETRO has no descender.
    EXPECT_EQ(box.bottom, 11);
  }
}

// Each refusal names the font measured and, where one exists, a font that would fit. The text's
// width is its cells less the last glyph's blank column; for example, 13 × 6 − 1 = 77 in large and
// 15 × 5 − 1 = 74 in small.
TEST(TextPicture, RefusalsNameWhatIsWrong) {
  const struct {
    std::string_view first;
    std::optional<std::string_view> second;
    std::optional<std::string_view> font;
    std::string_view refusal;
  } cases[] = {
      {"ABCDEFGHIJKLM", std::nullopt, std::nullopt,
       "The text is 77 pixels wide in the font large, wider than the picture's 72; the font "
       "small would fit it."},
      {"ABCDEFGHIJKLMNO", std::nullopt, "small",
       "The text is 74 pixels wide in the font small, wider than the picture's 72; the font "
       "tiny would fit it."},
      {"ABCDEFGHIJKLMNOPQRST", std::nullopt, "tiny",
       "The text is 79 pixels wide in the font tiny, wider than the picture's 72, and no font "
       "fits it."},
      {"RETRO", "ABCDEFGHIJKLMNO", std::nullopt,
       "The text is 74 pixels wide in the font small, wider than the picture's 72; the font "
       "tiny would fit it."},
      {"A", "B", "medium",
       "The font medium is 10 rows high and takes one line; two lines take the fonts tiny, "
       "small."},
      {"A\xE4\xB8\xAD", std::nullopt, std::nullopt,
       "The font large has no character \"\xE4\xB8\xAD\" (U+4E2D)."},
      {"A", "B\tC", std::nullopt, "The font small has no character U+0009."},
      {"A", std::nullopt, "huge",
       "There is no font named \"huge\"; the fonts are tiny, small, medium, large."},
      {"   ", std::nullopt, std::nullopt, "The text draws no pixels."},
      {"", "", std::nullopt, "The text draws no pixels."},
  };
  for (const auto& c : cases) {
    logo::LogoBitmap picture;
    // A pixel is set in advance so that the comparison below would catch a refusal that cleared
    // the picture or drew into it.
    picture.SetPixel(0, 0);
    const logo::LogoBitmap before = picture;
    std::string refusal;
    // Alignment is fixed at kCenter because every case is refused before the drawing is placed.
    EXPECT_FALSE(DrawTextPicture({c.first, c.second, c.font, Alignment::kCenter}, picture, refusal))
        << c.first;
    // The full message is compared, so any change of wording shows up here.
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(picture, before) << "a refusal leaves the picture as it was";
  }
}

// Twelve cells of six columns are exactly 72, but the last cell's blank column is not counted.
TEST(TextPicture, FitsExactlyTheWidthOfThePicture) {
  // Twelve glyphs of 6 columns are 71 columns of ink; the blank column after the last one
  // takes no room, so the line is no refusal.
  const Drawn drawn = Draw("MMMMMMMMMMMM", std::nullopt, "large", Alignment::kLeft);
  ASSERT_TRUE(drawn.ok) << drawn.refusal;
  // Only the large font's ink is measured, over all 14 rows.
  const InkBox box = InkOf(drawn.picture, 0, logo::kPictureHeight);
  EXPECT_EQ(box.left, 0);
  // EXPECT_LE rather than EXPECT_EQ, because the ink may end before the picture's last column.
  EXPECT_LE(box.right, 72);
}

// Whether every set pixel of glyph lies within the cell of font: the columns from the pen to
// the cell's width, the rows from the cell's top to its bottom.
bool InkLiesWithinTheCell(const Glyph& glyph, const BitmapFont& font,
                          const BitmapFontEntry& entry) {
  for (int row = 0; row < glyph.rows; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      // glyph.left shifts the glyph's columns from the pen, which is cell column 0.
      const int cell_column = glyph.left + column;
      // glyph.top counts rows above the baseline, which lies Ascent rows below the cell's top. For
      // small's I, Ascent 6 and top 6 put the glyph's first row on cell row 0.
      const int cell_row = font.Ascent() - glyph.top + row;
      // Only inked pixels count, so a blank margin outside the cell is allowed.
      if (glyph.InkAt(row, column) && (cell_column < 0 || cell_column >= entry.cell_width ||
                                       cell_row < 0 || cell_row >= entry.cell_height)) {
        return false;
      }
    }
  }
  return true;
}

// Every printable Windows-1252 character, the upper half included, is in every font, and its
// glyph lies within the font's cell.
TEST(TextPicture, EveryFontDrawsEveryPrintableWindows1252CharacterWithinItsCell) {
  // The 27 characters that Windows-1252 places in 0x80 to 0x9F, given by their code points.
  const std::u32string upper_half =
      U"\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D\u2018"
      U"\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178";
  std::u32string characters = upper_half;
  // 0x21 to 0x7E is printable ASCII without the space, which draws no pixels and is refused on its
  // own.
  for (char32_t c = 0x21; c < 0x7F; ++c) {
    characters += c;
  }
  // 0xA1 to 0xFF is where Latin-1 and Windows-1252 agree; 0xA0 is not included.
  for (char32_t c = 0xA1; c <= 0xFF; ++c) {
    characters += c;
  }
  for (const BitmapFontEntry& font : BitmapFonts()) {
    // The font is opened once per entry and reused for every character.
    const std::optional<BitmapFont> bitmap_font = BitmapFont::Open(font);
    ASSERT_TRUE(bitmap_font) << font.name;
    for (char32_t c : characters) {
      // Each character is drawn alone and passed as UTF-8, so a refusal concerns exactly one
      // character.
      const std::string text = logo::CodePointToUtf8(c);
      const Drawn drawn = Draw(text, std::nullopt, font.name);
      // EXPECT lets the remaining characters be checked after one fails.
      EXPECT_TRUE(drawn.ok) << font.name << " U+" << std::hex << static_cast<unsigned>(c) << ": "
                            << drawn.refusal;
      const std::optional<Glyph> glyph = bitmap_font->GlyphFor(c);
      ASSERT_TRUE(glyph) << font.name << " U+" << std::hex << static_cast<unsigned>(c);
      // Every glyph advances by exactly the cell's width, so the text widths used above are cell
      // counts.
      EXPECT_EQ(glyph->advance, font.cell_width)
          << font.name << " U+" << std::hex << static_cast<unsigned>(c);
      EXPECT_TRUE(InkLiesWithinTheCell(*glyph, *bitmap_font, font))
          << font.name << " U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

}  // namespace
}  // namespace lettering
