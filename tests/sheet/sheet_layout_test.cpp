/*
 * Checks how LayOutSheet picks columns and rows for a picture count and scale, and where each
 * field lands. It also checks the refusals for no pictures or for a sheet over a million pixels a
 * side, where a refusal leaves the layout untouched.
 */
#include "sheet/sheet_layout.h"

#include <gtest/gtest.h>

namespace sheet {
namespace {

// A field is 74*scale wide and 16*scale high, with 8 pixels of gutter before each column and at
// the edge. 65,535 pictures at scale 1 fill 19 columns and ceil(65535/19) = 3,450 rows, and
// columns asked above the count shrink to the count.
TEST(SheetLayout, ColumnsNearThePreferredWidthAndNeverMoreThanThePictures) {
  const struct {
    int count, scale;
    std::optional<int> columns;
    int expected_columns, grid_rows;
    std::int64_t width;
  } cases[] = {
      // At scale 3 a field is 72*3 + 6 = 222 wide; seven of them and eight gutters, 1,618.
      {100, 3, std::nullopt, 7, 15, 1618},
      {7, 3, std::nullopt, 7, 1, 1618},
      {1, 3, std::nullopt, 1, 1, 238},
      {65535, 1, std::nullopt, 19, 3450, 8 + 19 * (74 + 8)},
      {65535, 3, std::nullopt, 7, 9363, 1618},
      {10, 2, 4, 4, 3, 8 + 4 * (148 + 8)},
      {3, 2, 10, 3, 1, 8 + 3 * (148 + 8)},
  };
  for (const auto& c : cases) {
    SheetLayout layout;
    std::string refusal;
    ASSERT_TRUE(LayOutSheet(c.count, c.scale, c.columns, layout, refusal)) << refusal;
    EXPECT_EQ(layout.columns, c.expected_columns) << c.count << " at " << c.scale;
    EXPECT_EQ(layout.grid_rows, c.grid_rows) << c.count << " at " << c.scale;
    EXPECT_EQ(layout.Width(), c.width) << c.count << " at " << c.scale;
  }
}

// With 4 columns, origins step by 156 across and 58 down: index 9 sits in column 1 of row 2, at
// (8+156, 8+116).
TEST(SheetLayout, CellsFollowInRowsOfColumns) {
  SheetLayout layout;
  std::string refusal;
  ASSERT_TRUE(LayOutSheet(10, 2, 4, layout, refusal));
  // A field of 148 x 32, its caption band of 18 below, then the gutter of 8.
  EXPECT_EQ(layout.FieldHeight(), 32);
  EXPECT_EQ(layout.RowPitch(), 32 + 18 + 8);
  EXPECT_EQ(layout.Height(), 8 + 3 * 58);
  const struct {
    int index;
    std::int64_t x, y;
  } cases[] = {{0, 8, 8}, {3, 8 + 3 * 156, 8}, {4, 8, 8 + 58}, {9, 8 + 156, 8 + 2 * 58}};
  for (const auto& c : cases) {
    EXPECT_EQ(layout.FieldOrigin(c.index).x, c.x) << c.index;
    EXPECT_EQ(layout.FieldOrigin(c.index).y, c.y) << c.index;
  }
}

TEST(SheetLayout, RefusesNoPicturesAndASheetPastTheLimit) {
  const struct {
    int count, scale;
    std::optional<int> columns;
    std::string_view refusal;
  } cases[] = {
      {0, 3, std::nullopt, "The database holds no pictures, so there is no sheet to write."},
      // One column of 65,535 fields of 48 + 18 + 8 rows is 4,849,598 rows high.
      {65535, 3, 1,
       "The sheet would be 238 x 4849598 pixels, more than the 1,000,000 a side it may have; "
       "other --columns or a smaller --scale make it fit."},
      // Scale 8 at its default 3 columns is too high, and 2,000 columns too wide.
      {65535, 8, std::nullopt,
       "The sheet would be 1808 x 3364138 pixels, more than the 1,000,000 a side it may have; "
       "other --columns or a smaller --scale make it fit."},
      {65535, 8, 2000,
       "The sheet would be 1200008 x 5090 pixels, more than the 1,000,000 a side it may have; "
       "other --columns or a smaller --scale make it fit."},
  };
  // At scale 8 a row is 128+18+8 = 154 high. 3 columns give 21,845 rows, 8 + 21,845*154 =
  // 3,364,138 high. 2,000 columns give 33 rows, 5,090 high, but 8 + 2,000*600 = 1,200,008 wide.
  for (const auto& c : cases) {
    SheetLayout layout;
    // Set to 99 beforehand so that any write by a refused call shows.
    layout.count = 99;
    std::string refusal;
    EXPECT_FALSE(LayOutSheet(c.count, c.scale, c.columns, layout, refusal));
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(layout.count, 99) << "a refusal leaves the layout as it was";
  }
}

}  // namespace
}  // namespace sheet
