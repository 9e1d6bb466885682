// CaptionFont: the outline font a sheet writes picture names in, rendered by FreeType in
// shades of grey at one pixel size. Each character is rendered once and kept, since a sheet
// of many pictures writes the same few characters again and again.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lettering/freetype_face.h"

namespace sheet {

inline constexpr int kCaptionPixelSize = 12;

// Where a caption may draw: a band of pixels, one byte each, `stride` bytes a row; coverage
// 0 (paper) to 255 (ink) is handed to mark(), which turns it into the sheet's pixel value.
struct CaptionTarget {
  std::span<std::uint8_t> pixels;
  std::int64_t stride;
  std::int64_t rows;
};

class CaptionFont {
 public:
  // The font at path at kCaptionPixelSize; nothing when FreeType cannot read it.
  static std::optional<CaptionFont> Open(const std::string& path);

  // Draws text from (x, baseline), leaving out whatever falls at or right of clip_right or
  // outside the target. A character the font lacks is left out. Each covered pixel's value
  // becomes ink(coverage) where that is darker (greater) than what is there.
  void Draw(std::u32string_view text, std::int64_t x, std::int64_t baseline,
            std::int64_t clip_right, CaptionTarget target,
            std::uint8_t (*ink)(std::uint8_t coverage));

 private:
  struct GreyGlyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
  };

  explicit CaptionFont(lettering::FreeTypeFace face) : face_(std::move(face)) {}
  const GreyGlyph& GlyphFor(char32_t code_point);

  lettering::FreeTypeFace face_;
  std::unordered_map<char32_t, GreyGlyph> glyphs_;
};

}  // namespace sheet
