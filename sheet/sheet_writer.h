// WriteSheet: one PNG showing every picture of a collection, laid out by a SheetLayout.
//
// The pictures are dark on the display's light green, each index and name (decoded from
// Windows-1252) written beneath its field in the caption font, cut at the field's right edge.
// The sheet is drawn and written one grid row at a time, so memory grows with its width,
// never with its height, and it is put in place by the safe replace: a failure leaves any
// file at path as it was. On a failure refusal holds the one sentence to tell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "logo/display_colors.h"
#include "logo/logo_collection.h"
#include "sheet/sheet_layout.h"

namespace sheet {

// The colours: paper, the display's field and its dark pixels (logo/display_colors.h), which
// the names are written in too.
inline constexpr std::uint8_t kPaperRgb[3] = {255, 255, 255};
inline constexpr std::uint8_t kFieldRgb[3] = {
    logo::kDisplayFieldColor.red, logo::kDisplayFieldColor.green, logo::kDisplayFieldColor.blue};
inline constexpr std::uint8_t kInkRgb[3] = {
    logo::kDisplayPixelColor.red, logo::kDisplayPixelColor.green, logo::kDisplayPixelColor.blue};

// grid_row_drawn, when given, is called with the number of grid rows drawn so far after each,
// for a caller that shows progress.
bool WriteSheet(const logo::LogoCollection& collection, const SheetLayout& layout,
                const std::string& path, std::string& refusal,
                const std::function<void(int grid_rows_drawn)>& grid_row_drawn = {});

}  // namespace sheet
