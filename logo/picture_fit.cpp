/*
 * Turns a decoded grid of any size into the 72 x 14 picture. FitToLogo first tries an exact size.
 * It then tries a whole-number enlargement, which Reduced shrinks back. Last comes a centred
 * window, which Window copies once OnlyBackgroundOutside finds nothing dark around it.
 */
#include "logo/picture_fit.h"

namespace logo {
namespace {

// Up to 8 times, 576 x 112, counts as an enlargement.
constexpr int kLargestEnlargement = 8;

LogoBitmap Window(const PixelGrid& grid, int top, int left) {
  LogoBitmap picture;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      if (grid.DarkAt(top + row, left + column)) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

// The 72 x 14 picture that grid shows at factor times its size, or nothing when some block
// of factor x factor pixels mixes dark and background.
std::optional<LogoBitmap> Reduced(const PixelGrid& grid, int factor) {
  LogoBitmap picture;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      // The block's top-left pixel decides, and every other pixel of the block must match it.
      const bool dark = grid.DarkAt(row * factor, column * factor);
      for (int y = row * factor; y < (row + 1) * factor; ++y) {
        for (int x = column * factor; x < (column + 1) * factor; ++x) {
          if (grid.DarkAt(y, x) != dark) {
            return std::nullopt;
          }
        }
      }
      if (dark) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

bool OnlyBackgroundOutside(const PixelGrid& grid, int top, int left) {
  for (int y = 0; y < grid.height; ++y) {
    const bool inside_rows = y >= top && y < top + kPictureHeight;
    for (int x = 0; x < grid.width; ++x) {
      const bool inside = inside_rows && x >= left && x < left + kPictureWidth;
      if (!inside && grid.DarkAt(y, x)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::optional<LogoBitmap> FitToLogo(const PixelGrid& grid) {
  if (grid.width == kPictureWidth && grid.height == kPictureHeight) {
    return Window(grid, 0, 0);
  }
  // At most one factor fits both sides, so the loop stops there. Mixed blocks fall through to the
  // window rule, and an enlarged grid is always large enough for it.
  for (int factor = 2; factor <= kLargestEnlargement; ++factor) {
    if (grid.width == kPictureWidth * factor && grid.height == kPictureHeight * factor) {
      if (auto reduced = Reduced(grid, factor)) {
        return reduced;
      }
      break;
    }
  }
  if (grid.width < kPictureWidth || grid.height < kPictureHeight) {
    return std::nullopt;
  }
  // The offsets round down. An 80 x 20 grid gives top 3 and left 4, and a 75-wide grid gives left
  // 1.
  const int top = (grid.height - kPictureHeight) / 2;
  const int left = (grid.width - kPictureWidth) / 2;
  if (!OnlyBackgroundOutside(grid, top, left)) {
    return std::nullopt;
  }
  return Window(grid, top, left);
}

}  // namespace logo
