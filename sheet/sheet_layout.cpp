/*
 * Derives a sheet's pixel sizes from scale, columns and grid rows, and chooses columns and rows
 * for a count of pictures. It refuses an empty collection or a sheet over kMaxSheetSide on either
 * side.
 */
#include "sheet/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "logo/logo_bitmap.h"
#include "logo/messages.h"
#include "sheet/messages.h"

namespace sheet {

int SheetLayout::FieldWidth() const {
  return logo::kPictureWidth * scale + 2 * Margin();
}

int SheetLayout::FieldHeight() const {
  return logo::kPictureHeight * scale + 2 * Margin();
}

std::int64_t SheetLayout::Width() const {
  // At scale 3 a field is 72*3 + 6 = 222 wide, so 7 columns give 8 + 7*230 = 1618. The int64 keeps
  // large column counts from overflowing.
  return kGutter + std::int64_t{columns} * (FieldWidth() + kGutter);
}

std::int64_t SheetLayout::Height() const {
  return kGutter + std::int64_t{grid_rows} * RowPitch();
}

Point SheetLayout::FieldOrigin(int index) const {
  return {kGutter + std::int64_t{index % columns} * (FieldWidth() + kGutter),
          kGutter + std::int64_t{index / columns} * RowPitch()};
}

bool LayOutSheet(int count, int scale, std::optional<int> columns, SheetLayout& layout,
                 std::string& refusal) {
  if (count < 1) {
    refusal = messages::kSheetHasNoPictures;
    return false;
  }
  SheetLayout laid;
  laid.count = count;
  laid.scale = scale;
  const double per_column = laid.FieldWidth() + kGutter;
  // At scale 3, (1600 - 8) / 230 = 6.92 rounds to 7 columns. The max of 1 keeps one column when a
  // field alone is wider than kPreferredWidth.
  const int preferred =
      std::max(1, static_cast<int>(std::lround((kPreferredWidth - kGutter) / per_column)));
  // A requested column count above count is cut down to count.
  laid.columns = std::min(columns.value_or(preferred), count);
  // Ceiling division: 10 pictures in 7 columns make 2 grid rows.
  laid.grid_rows = (count + laid.columns - 1) / laid.columns;
  if (laid.Width() > kMaxSheetSide || laid.Height() > kMaxSheetSide) {
    refusal = logo::messages::Fill(messages::kSheetTooLarge,
                                   {std::to_string(laid.Width()), std::to_string(laid.Height())});
    return false;
  }
  // layout is written only on success; on refusal it keeps what it held.
  layout = laid;
  return true;
}

}  // namespace sheet
