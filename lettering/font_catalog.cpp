#include "lettering/font_catalog.h"

#include <array>

namespace lettering {
namespace {

// misc-fixed for the small sizes, Terminus Bold for one line of heavy strokes.
constexpr std::array<BitmapFontEntry, 4> kFonts = {{
    {"tiny", "/usr/share/fonts/X11/misc/4x6.pcf.gz", "xfonts-base", 4, 6},
    {"small", "/usr/share/fonts/X11/misc/5x7.pcf.gz", "xfonts-base", 5, 7},
    {"medium", "/usr/share/fonts/X11/misc/6x10.pcf.gz", "xfonts-base", 6, 10},
    {"large", "/usr/share/fonts/opentype/terminus/terminus-bold.otb", "fonts-terminus-otb", 6, 12},
}};

}  // namespace

std::span<const BitmapFontEntry> BitmapFonts() {
  return kFonts;
}

const BitmapFontEntry* FindBitmapFont(std::string_view name) {
  for (const BitmapFontEntry& font : kFonts) {
    if (font.name == name) {
      return &font;
    }
  }
  return nullptr;
}

}  // namespace lettering
