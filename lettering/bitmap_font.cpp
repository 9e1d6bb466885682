/*
 * Open reads the font through FreeTypeFace and refuses outline fonts. It selects the strike whose
 * height equals the entry's cell height. That selected size stays on the face for every later
 * GlyphFor call. GlyphFor loads one glyph as a monochrome bitmap and unpacks it into one byte per
 * pixel.
 */
#include "lettering/bitmap_font.h"

#include <cstdlib>
#include <string>

namespace lettering {

std::optional<BitmapFont> BitmapFont::Open(const BitmapFontEntry& entry) {
  std::optional<FreeTypeFace> opened = FreeTypeFace::Open(std::string(entry.path));
  if (!opened) {
    return std::nullopt;
  }
  const FT_Face face = opened->Face();
  // Only a font of bitmap strikes is drawn as it was made; an outline font would be rendered.
  if (FT_IS_SCALABLE(face)) {
    return std::nullopt;
  }
  // The first strike of matching height wins. For example, the 5x7 entry needs a strike 7 pixels
  // high.
  for (int strike = 0; strike < face->num_fixed_sizes; ++strike) {
    if (face->available_sizes[strike].height == entry.cell_height) {
      if (FT_Select_Size(face, strike) != 0) {
        return std::nullopt;
      }
      // FreeType gives metrics in 26.6 fixed point, so dividing by 64 gives whole pixels; an
      // ascender of 384 gives 6.
      const int ascent = static_cast<int>(face->size->metrics.ascender / 64);
      return BitmapFont(std::move(*opened), ascent);
    }
  }
  return std::nullopt;
}

std::optional<Glyph> BitmapFont::GlyphFor(char32_t code_point) const {
  const FT_Face face = face_.Face();
  const FT_UInt index = FT_Get_Char_Index(face, code_point);
  // Index 0 is the font's stand-in for a character it lacks.
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_MONOCHROME) != 0) {
    return std::nullopt;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // A glyph with no rows is accepted whatever its pixel mode, so a space comes back with an
  // advance and an empty ink grid.
  if (slot->format != FT_GLYPH_FORMAT_BITMAP ||
      (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows != 0)) {
    return std::nullopt;
  }
  Glyph glyph;
  glyph.advance = static_cast<int>(slot->advance.x / 64);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.ink.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows));
  for (int row = 0; row < glyph.rows; ++row) {
    // A negative pitch means the bitmap is stored bottom row first.
    const std::ptrdiff_t stored_row = bitmap.pitch >= 0 ? row : glyph.rows - 1 - row;
    // The absolute pitch is the byte length of a stored row; its sign only chose stored_row above.
    const unsigned char* bits = bitmap.buffer + stored_row * std::abs(bitmap.pitch);
    for (int column = 0; column < glyph.width; ++column) {
      // The most significant bit is the leftmost pixel. Column 10 reads byte 1 with mask 0x20.
      const bool set = (bits[column / 8] & (0x80u >> (column % 8))) != 0;
      glyph.ink[static_cast<std::size_t>(row * glyph.width + column)] = set ? 1 : 0;
    }
  }
  return glyph;
}

}  // namespace lettering
