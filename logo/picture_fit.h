// The size rules that turn a decoded picture of any size into the 72 x 14 picture, the same
// for every picture format, tried in this order:
//   1. exactly 72 x 14: taken whole;
//   2. exactly k times 72 x 14 (k from 2 to 8) with every k x k block all dark or all
//      background: the picture it enlarges;
//   3. at least 72 x 14 with every pixel outside the centred 72 x 14 window background: that
//      window, at offsets (W - 72) / 2 and (H - 14) / 2 rounded down;
//   4. anything else: nothing (the caller tells the user the size).
#pragma once

#include <optional>

#include "logo/logo_bitmap.h"
#include "logo/pixel_grid.h"

namespace logo {

// The largest width or height a picture header may declare; a larger one is refused by its
// size before any decoding, so that no file can make the program allocate gigabytes.
inline constexpr int kLargestPictureSide = 4096;

std::optional<LogoBitmap> FitToLogo(const PixelGrid& grid);

}  // namespace logo
