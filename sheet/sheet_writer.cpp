/*
 * Renders a sheet to a palette PNG one grid row at a time, so the whole image is never held. A
 * band of RowPitch rows is painted with paper, fields, enlarged dark pixels and captions, then
 * handed row by row to PalettePngWriter. The PNG bytes go to ReplaceFileContentsWith, whose
 * outcome becomes true or a refusal text. The order is: caption font, Begin, the top gutter, each
 * grid row, then Finish.
 */
#include "sheet/sheet_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "lettering/font_catalog.h"
#include "lettering/messages.h"
#include "logo/messages.h"
#include "logo/replacing_file_writer.h"
#include "logo/single_byte_text.h"
#include "sheet/caption_font.h"
#include "sheet/messages.h"
#include "sheet/palette_png_writer.h"

namespace sheet {
namespace {

// Palette: paper, then the ink in 15 steps from faint to full (the names' shades, full ink
// the pictures' dark pixels too), then the field. The ink steps rise in darkness, so the
// darker of two shades is the greater index.
constexpr std::uint8_t kPaper = 0;
// The palette has 17 entries: index 0 is pure paper (step 0 of the blend), 1 to 15 are rising ink,
// and 16 is the field.
constexpr int kInkSteps = 15;
constexpr std::uint8_t kFullInk = kInkSteps;
constexpr std::uint8_t kField = kInkSteps + 1;

std::vector<PaletteColor> SheetPalette() {
  std::vector<PaletteColor> palette;
  for (int step = 0; step <= kInkSteps; ++step) {
    const auto blend = [step](std::uint8_t paper, std::uint8_t ink) {
      // Adding kInkSteps / 2 rounds to the nearest value. For a paper channel of 255 and an ink
      // channel of 0, step 5 gives (2550 + 7) / 15 = 170.
      return static_cast<std::uint8_t>((paper * (kInkSteps - step) + ink * step + kInkSteps / 2) /
                                       kInkSteps);
    };
    palette.push_back({blend(kPaperRgb[0], kInkRgb[0]), blend(kPaperRgb[1], kInkRgb[1]),
                       blend(kPaperRgb[2], kInkRgb[2])});
  }
  palette.push_back({kFieldRgb[0], kFieldRgb[1], kFieldRgb[2]});
  return palette;
}

std::uint8_t InkStep(std::uint8_t coverage) {
  // Maps coverage 0 to 255 onto steps 0 to 15, rounding: 255 gives 15, 128 gives 2047/255 = 8, and
  // 8 gives 0, which max() leaves as paper.
  return static_cast<std::uint8_t>((coverage * kInkSteps + 127) / 255);
}

void FillRect(std::vector<std::uint8_t>& band, std::int64_t stride, std::int64_t x, std::int64_t y,
              std::int64_t width, std::int64_t height, std::uint8_t value) {
  // There is no clipping here; callers must keep the rectangle inside the band.
  for (std::int64_t row = y; row < y + height; ++row) {
    const auto start = band.begin() + row * stride + x;
    std::fill(start, start + width, value);
  }
}

// Grid row `grid_row` with the gutter beneath it, into band (RowPitch() rows of the sheet).
void DrawGridRow(const logo::LogoCollection& collection, const SheetLayout& layout, int grid_row,
                 CaptionFont& captions, std::vector<std::uint8_t>& band) {
  const std::int64_t stride = layout.Width();
  // The whole band is repainted as paper on each call, so nothing from the previous grid row shows
  // through, the gutter beneath included.
  std::fill(band.begin(), band.end(), kPaper);
  const int first = grid_row * layout.columns;
  const int last = std::min(layout.count, first + layout.columns);
  const int scale = layout.scale;
  for (int index = first; index < last; ++index) {
    const logo::LogoRecord& record = *collection.RecordAt(index);
    // Only x is used, because the band starts at this grid row's top; the field begins at band row
    // 0.
    const std::int64_t left = layout.FieldOrigin(index).x;
    FillRect(band, stride, left, 0, layout.FieldWidth(), layout.FieldHeight(), kField);
    for (int row = 0; row < logo::kPictureHeight; ++row) {
      for (int column = 0; column < logo::kPictureWidth; ++column) {
        // Each dark pixel becomes a scale-by-scale square set in by the margin. At scale 3, pixel
        // (row 2, column 5) fills x from left+18 to left+20 and y from 9 to 11.
        if (record.picture.PixelAt(row, column)) {
          FillRect(band, stride, left + layout.Margin() + column * scale,
                   layout.Margin() + row * scale, scale, scale, kFullInk);
        }
      }
    }
    // The caption is the index, two spaces, then the name converted from Windows-1252 through
    // UTF-8 into code points for FreeType.
    const std::u32string caption = logo::Utf8ToCodePoints(
        std::to_string(index) + "  " + logo::Windows1252ToUtf8(record.NameView()));
    // The caption is clipped at the field's right edge so a long name stops short of the next
    // cell.
    captions.Draw(caption, left, layout.FieldHeight() + kCaptionBaseline,
                  left + layout.FieldWidth(), {band, stride, layout.RowPitch()}, &InkStep);
  }
}

}  // namespace

bool WriteSheet(const logo::LogoCollection& collection, const SheetLayout& layout,
                const std::string& path, std::string& refusal,
                const std::function<void(int grid_rows_drawn)>& grid_row_drawn) {
  // The font is opened before path is touched, so a missing font refuses without creating any
  // file.
  std::optional<CaptionFont> captions = CaptionFont::Open(std::string(lettering::kCaptionFontPath));
  if (!captions) {
    refusal = logo::messages::Fill(lettering::messages::kCouldNotReadFont,
                                   {lettering::kCaptionFontPath, lettering::kCaptionFontPackage});
    return false;
  }
  const std::int64_t width = layout.Width();
  // The band holds one grid row and its gutter: at scale 3 with 7 columns that is 1618 * 74 =
  // 119,732 bytes.
  std::vector<std::uint8_t> band(static_cast<std::size_t>(width * layout.RowPitch()));
  const std::vector<PaletteColor> palette = SheetPalette();

  const auto produce = [&](const logo::WritePiece& write) {
    PalettePngWriter png(write);
    if (!png.Begin(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(layout.Height()),
                   palette)) {
      return false;
    }
    const auto row_of = [&](std::int64_t row) {
      return std::span<const std::uint8_t>(band).subspan(static_cast<std::size_t>(row * width),
                                                         static_cast<std::size_t>(width));
    };
    // The gutter above the first grid row: paper, as every band starts before it is drawn.
    std::fill(band.begin(), band.end(), kPaper);
    for (int row = 0; row < kGutter; ++row) {
      if (!png.WriteRow(row_of(0))) {
        return false;
      }
    }
    for (int grid_row = 0; grid_row < layout.grid_rows; ++grid_row) {
      DrawGridRow(collection, layout, grid_row, *captions, band);
      for (int row = 0; row < layout.RowPitch(); ++row) {
        if (!png.WriteRow(row_of(row))) {
          return false;
        }
      }
      // The callback, when set, receives the number of grid rows finished so far, from 1 to
      // grid_rows.
      if (grid_row_drawn) {
        grid_row_drawn(grid_row + 1);
      }
    }
    return png.Finish();
  };
  const logo::ReplaceFileOutcome written = logo::ReplaceFileContentsWith(path, produce);
  // Empty when the outcome carries no errno, so the message then ends straight after the path.
  const std::string reason =
      written.error_number != 0 ? std::string(": ") + std::strerror(written.error_number) : "";
  switch (written.result) {
    case logo::ReplaceFileResult::kReplaced:
      return true;
    case logo::ReplaceFileResult::kCouldNotCreate:
      refusal = logo::messages::Fill(messages::kCouldNotCreateSheet, {path, reason});
      return false;
    case logo::ReplaceFileResult::kCouldNotWrite:
    case logo::ReplaceFileResult::kDamaged:   // only an in-place write gives these two,
    case logo::ReplaceFileResult::kDeclined:  // and a sheet is never written in place
      break;
  }
  // Every outcome other than kReplaced and kCouldNotCreate reaches this message.
  refusal = logo::messages::Fill(messages::kCouldNotWriteSheet, {path, reason});
  return false;
}

}  // namespace sheet
