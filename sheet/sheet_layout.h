// SheetLayout: where each picture of a sheet goes.
//
// A sheet is a grid of cells on white paper, in collection order, row by row. A cell is the
// picture's field (the display's light green, the picture enlarged `scale` times with one
// enlarged pixel of margin on every side) with a caption band beneath it for the index and
// name. Cells are kGutter pixels apart and from the sheet's edges. Unless told, the columns
// are as many as make the sheet nearest kPreferredWidth pixels wide, and never more than
// there are pictures.
//
// A PNG may be 2^31 - 1 pixels on a side, but libpng, which most programs read PNG with,
// refuses more than kMaxSheetSide by default; a sheet larger than that on either side is
// refused, so that every sheet written can be read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sheet {

inline constexpr int kDefaultScale = 3;
inline constexpr int kMaxScale = 8;
inline constexpr int kPreferredWidth = 1600;
inline constexpr std::int64_t kMaxSheetSide = 1'000'000;
inline constexpr int kGutter = 8;
inline constexpr int kCaptionHeight = 18;    // below the field: two rows of space, then the text
inline constexpr int kCaptionBaseline = 14;  // from the caption band's top

struct Point {
  std::int64_t x;
  std::int64_t y;
};

struct SheetLayout {
  int count = 0;  // pictures
  int scale = kDefaultScale;
  int columns = 1;
  int grid_rows = 1;

  [[nodiscard]] int Margin() const { return scale; }
  [[nodiscard]] int FieldWidth() const;
  [[nodiscard]] int FieldHeight() const;
  [[nodiscard]] int CellHeight() const { return FieldHeight() + kCaptionHeight; }
  // From the top of one grid row to the top of the next.
  [[nodiscard]] int RowPitch() const { return CellHeight() + kGutter; }
  [[nodiscard]] std::int64_t Width() const;
  [[nodiscard]] std::int64_t Height() const;

  // The top left corner of picture index's field; its picture starts Margin() further in on
  // each axis, its caption band right under the field.
  [[nodiscard]] Point FieldOrigin(int index) const;
};

// The layout of count pictures at scale with columns (or the default), when count is at least
// one and the sheet stays within kMaxSheetSide; otherwise false and the refusal to tell. Scale
// and columns are taken as valid (1 to kMaxScale, at least 1): the command line checks them.
bool LayOutSheet(int count, int scale, std::optional<int> columns, SheetLayout& layout,
                 std::string& refusal);

}  // namespace sheet
