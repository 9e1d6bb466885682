/*
 * Opens a FreeType face at the caption size and draws strings of code points into a byte band.
 * GlyphFor renders a character the first time it is asked for and keeps its grey coverage in
 * glyphs_. Draw advances the pen by each glyph's advance and merges the coverage into the target,
 * keeping the greater value.
 */
#include "sheet/caption_font.h"

#include <cstdlib>

namespace sheet {

std::optional<CaptionFont> CaptionFont::Open(const std::string& path) {
  std::optional<lettering::FreeTypeFace> face = lettering::FreeTypeFace::Open(path);
  // A face that opens but refuses the pixel size counts as unreadable. The size is set once here,
  // and every glyph is rendered at it afterwards.
  if (!face || FT_Set_Pixel_Sizes(face->Face(), 0, kCaptionPixelSize) != 0) {
    return std::nullopt;
  }
  return CaptionFont(std::move(*face));
}

const CaptionFont::GreyGlyph& CaptionFont::GlyphFor(char32_t code_point) {
  if (const auto found = glyphs_.find(code_point); found != glyphs_.end()) {
    return found->second;
  }
  // The entry is created before rendering, so a character that fails is cached as an empty glyph
  // with zero advance and is never tried again. The returned reference stays valid through later
  // inserts, because unordered_map does not move its nodes on rehash.
  GreyGlyph& glyph = glyphs_[code_point];
  const FT_Face face = face_.Face();
  const FT_UInt index = FT_Get_Char_Index(face, code_point);
  // A lacking character (index 0) stays an empty glyph: a name with a control byte in it
  // shows the rest of its text, not the font's box for a missing character.
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    return glyph;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // advance.x is in 26.6 fixed point, and adding 32 rounds to the nearest pixel: 470 gives 502/64
  // = 7, while 480 gives 512/64 = 8.
  glyph.advance = static_cast<int>((slot->advance.x + 32) / 64);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) *
                        static_cast<std::size_t>(glyph.rows));
  for (int row = 0; row < glyph.rows; ++row) {
    // A negative pitch is taken as rows stored bottom up, so each visual row is read from the
    // mirrored stored row. Rows are copied into a tight width-by-rows array because |pitch| may
    // exceed width.
    const std::ptrdiff_t stored_row = bitmap.pitch >= 0 ? row : glyph.rows - 1 - row;
    const unsigned char* from = bitmap.buffer + stored_row * std::abs(bitmap.pitch);
    for (int column = 0; column < glyph.width; ++column) {
      glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)] = from[column];
    }
  }
  return glyph;
}

void CaptionFont::Draw(std::u32string_view text, std::int64_t x, std::int64_t baseline,
                       std::int64_t clip_right, CaptionTarget target,
                       std::uint8_t (*ink)(std::uint8_t coverage)) {
  // Clipping at the band's stride as well keeps a glyph from spilling into the next band row.
  const std::int64_t right = std::min(clip_right, target.stride);
  for (char32_t code_point : text) {
    if (x >= right) {
      return;
    }
    const GreyGlyph& glyph = GlyphFor(code_point);
    for (int row = 0; row < glyph.rows; ++row) {
      // top is how far the glyph's first row lies above the baseline: with baseline 14 and top 9,
      // row 0 lands at y = 5.
      const std::int64_t y = baseline - glyph.top + row;
      if (y < 0 || y >= target.rows) {
        continue;
      }
      for (int column = 0; column < glyph.width; ++column) {
        const std::int64_t at_x = x + glyph.left + column;
        const std::uint8_t coverage =
            glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)];
        if (at_x < 0 || at_x >= right || coverage == 0) {
          continue;
        }
        std::uint8_t& pixel = target.pixels[static_cast<std::size_t>(y * target.stride + at_x)];
        // Greater means darker, so overlapping glyphs or earlier ink are never lightened.
        pixel = std::max(pixel, ink(coverage));
      }
    }
    x += glyph.advance;
  }
}

}  // namespace sheet
