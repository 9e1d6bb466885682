// BitmapFont: one strike of a bitmap font, read through FreeType and used exactly as its
// designer drew it: every glyph is the font's own one-bit bitmap, never scaled, hinted or
// smoothed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lettering/font_catalog.h"
#include "lettering/freetype_face.h"

namespace lettering {

// One glyph's pixels. Positions count from the pen position on the baseline: the bitmap's
// top row lies `top` rows above the baseline, its first column `left` columns right of the pen.
struct Glyph {
  int advance = 0;  // columns the pen moves on
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> ink;  // rows * width, row by row; 1 is a set pixel

  [[nodiscard]] bool InkAt(int row, int column) const {
    return ink[static_cast<std::size_t>(row * width + column)] != 0;
  }
};

class BitmapFont {
 public:
  // The strike of entry's cell height in entry's file; nothing when the file cannot be read or
  // holds no bitmap strike of that height.
  static std::optional<BitmapFont> Open(const BitmapFontEntry& entry);

  // The glyph for code_point, or nothing when the font has none.
  [[nodiscard]] std::optional<Glyph> GlyphFor(char32_t code_point) const;

  // Rows from the cell's top row to the baseline; the glyphs of a line share it.
  [[nodiscard]] int Ascent() const { return ascent_; }

 private:
  BitmapFont(FreeTypeFace face, int ascent) : face_(std::move(face)), ascent_(ascent) {}

  FreeTypeFace face_;
  int ascent_;
};

}  // namespace lettering
