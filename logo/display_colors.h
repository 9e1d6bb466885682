// The phone display's colours, as the program draws a picture: the display's light green
// field and its dark pixels. The window's preview and the sheet of every picture both draw in
// these, so they are defined once, here.
#pragma once

#include <cstdint>

namespace logo {

struct DisplayColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline constexpr DisplayColor kDisplayFieldColor{128, 255, 128};
inline constexpr DisplayColor kDisplayPixelColor{32, 32, 32};

}  // namespace logo
