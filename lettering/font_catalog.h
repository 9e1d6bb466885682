// The fonts the program draws with, read at run time from Debian's font packages: the bitmap
// fonts a logo is lettered in, and the outline font the sheet writes picture names in. Every
// font file's path is here and nowhere else.
//
// Each bitmap font is drawn pixel for pixel from one of its fixed sizes (a strike); a font of
// at most kTwoLineRows rows takes two lines of text, a taller one a single line.
#pragma once

#include <span>
#include <string_view>

namespace lettering {

// Two lines share the picture's 14 rows, 7 each.
inline constexpr int kTwoLineRows = 7;

struct BitmapFontEntry {
  std::string_view name;     // what --font takes
  std::string_view path;     // the font file
  std::string_view package;  // the Debian package that installs it
  int cell_width;            // every glyph's advance, in pixels
  int cell_height;           // the strike's height: ascent plus descent, in pixels

  [[nodiscard]] bool TakesTwoLines() const { return cell_height <= kTwoLineRows; }
};

// Smallest first, so that a search for a smaller font that fits walks them in order.
std::span<const BitmapFontEntry> BitmapFonts();
// The entry named name, or nullptr.
const BitmapFontEntry* FindBitmapFont(std::string_view name);

// The font one line of text takes unless --font names another, and the one two lines take.
inline constexpr std::string_view kDefaultOneLineFont = "large";
inline constexpr std::string_view kDefaultTwoLineFont = "small";

// Picture names on the sheet: a font with every Windows-1252 character.
inline constexpr std::string_view kCaptionFontPath =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr std::string_view kCaptionFontPackage = "fonts-dejavu-core";

}  // namespace lettering
