// The preview: CurrentPicture four times enlarged on the 298 x 66 light green field, exactly.
#include <QImage>

#include "res/resource.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

class PreviewTest : public ShellTest {};

// One single-pixel picture and the 4 x 4 block of screen pixels it must darken. pixels are (row,
// column), while the square corners are QPoints in (x, y) order.
struct PreviewCase {
  const char* label;
  std::vector<std::pair<int, int>> pixels;
  // A dark square expected from its top-left to its bottom-right corner, inclusive.
  QPoint square_first;
  QPoint square_last;
};

// With no pixel set, all 298 x 66 pixels must be the field colour, margins included.
TEST_F(PreviewTest, BlankPictureIsAPlainField) {
  WriteDatabaseAndSettings({{"blank", logo::LogoBitmap{}}});
  ASSERT_TRUE(Start());
  const QImage preview = Preview();
  ASSERT_EQ(preview.size(), QSize(298, 66));
  for (int y = 0; y < 66; ++y) {
    for (int x = 0; x < 298; ++x) {
      ASSERT_EQ(preview.pixel(x, y), kField) << "at " << x << "," << y;
    }
  }
}

TEST_F(PreviewTest, EachSetPixelIsAFourByFourSquare) {
  // Worked corner: pixel (13, 71) starts at x = 5 + 4 * 71 = 289 and y = 5 + 4 * 13 = 57, so its
  // square runs from (289, 57) to (292, 60). Pixel (0, 0) covers (5, 5) to (8, 8).
  const std::vector<PreviewCase> cases = {
      {"top left", {{0, 0}}, {5, 5}, {8, 8}},
      {"bottom right", {{13, 71}}, {289, 57}, {292, 60}},
  };
  std::vector<NamedPicture> pictures;
  // The pictures are written in case order, so case index i has command ID_PICTURE_FIRST + i.
  for (const PreviewCase& c : cases) {
    pictures.push_back({c.label, PictureWith(c.pixels)});
  }
  WriteDatabaseAndSettings(pictures);
  ASSERT_TRUE(Start());

  for (std::size_t index = 0; index < cases.size(); ++index) {
    const PreviewCase& c = cases[index];
    SCOPED_TRACE(c.label);
    // Selects this case's picture before its preview is grabbed.
    ASSERT_TRUE(SendCommand(static_cast<std::uint16_t>(ID_PICTURE_FIRST + index)));
    const QImage preview = Preview();
    ASSERT_EQ(preview.size(), QSize(298, 66));
    for (int y = 0; y < 66; ++y) {
      for (int x = 0; x < 298; ++x) {
        // Inside the inclusive square the pixel must be dark; everywhere else it must be the field
        // colour, so a stray or shifted pixel fails.
        const bool in_square = x >= c.square_first.x() && x <= c.square_last.x() &&
                               y >= c.square_first.y() && y <= c.square_last.y();
        ASSERT_EQ(preview.pixel(x, y), in_square ? kDark : kField) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(PreviewTest, EveryPixelOfAPatternLandsOnItsSquare) {
  // Every row and column in use, with neighbours set and clear, edges included.
  std::vector<std::pair<int, int>> pixels;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      // The formula mixes set and clear neighbours: row 0 sets columns 0 and 2 (values 0 and 6 % 5
      // = 1) and leaves column 1 clear (value 3). The last row and the last column are always set
      // so that the edges are covered.
      if ((row * 7 + column * 3) % 5 < 2 || column == logo::kPictureWidth - 1 ||
          row == logo::kPictureHeight - 1) {
        pixels.emplace_back(row, column);
      }
    }
  }
  const logo::LogoBitmap picture = PictureWith(pixels);
  WriteDatabaseAndSettings({{"pattern", picture}});
  ASSERT_TRUE(Start());
  // ExpectedPreview builds the image pixel by pixel, so QImage equality checks every square at
  // once.
  EXPECT_EQ(Preview(), ExpectedPreview(picture));
}

}  // namespace
}  // namespace shell_test
