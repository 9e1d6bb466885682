// A 5 x 7 pixel font holding the few capital letters the sample pictures write.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tools {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Seven rows of five characters, top row first; '#' is a set pixel.
using Glyph = std::array<std::string_view, kGlyphHeight>;

// The glyph of letter, or nothing when the font does not have it.
std::optional<Glyph> GlyphFor(char letter);

}  // namespace tools
