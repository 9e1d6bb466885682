/*
 * Returns the 5 x 7 glyph of four capitals, E, H, L and O; every other character, lowercase
 * included, gets nothing, which Canvas::Text leaves as a blank cell.
 */
#include "tools/font.h"

namespace tools {

std::optional<Glyph> GlyphFor(char letter) {
  switch (letter) {
    case 'E':
      return Glyph{"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
    case 'H':
      return Glyph{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    case 'L':
      return Glyph{"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
    case 'O':
      return Glyph{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    default:
      return std::nullopt;
  }
}

}  // namespace tools
