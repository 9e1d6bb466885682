// Picture files for the import tests, made at test time: the test paints a picture it knows
// into a PPM or PAM file, and an independent tool (ImageMagick's convert, netpbm) turns that
// into the format under test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "logo/logo_bitmap.h"

namespace logo_test {

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
};

inline constexpr Rgba kBlack{0, 0, 0};
inline constexpr Rgba kWhite{255, 255, 255};
inline constexpr Rgba kPhoneGreen{0x66, 0xCC, 0x66};

// A width x height picture, each pixel's colour given by row and column.
struct Painting {
  int width = 0;
  int height = 0;
  std::function<Rgba(int row, int column)> colour;
};

// Asymmetric in both directions and reaching all four edges: a mirrored, flipped, shifted or
// inverted read gives another picture.
bool PatternIsDark(int row, int column);
logo::LogoBitmap PatternPicture();
logo::LogoBitmap InvertedPatternPicture();

// The pattern in dark on background, at offset (top, left) in a width x height picture;
// every pixel outside it is background. scale > 1 draws each pixel as a scale x scale block.
Painting PatternPainting(Rgba dark, Rgba background, int width = logo::kPictureWidth,
                         int height = logo::kPictureHeight, int top = 0, int left = 0,
                         int scale = 1);

// Writes painting as binary PPM, or as PAM with alpha when with_alpha.
void WritePainting(const std::filesystem::path& path, const Painting& painting,
                   bool with_alpha = false);

// Runs command after putting the quoted paths in place of {in} and {out}; false (with the
// command in the test's output) when the tool fails.
bool RunTool(std::string command, const std::filesystem::path& in,
             const std::filesystem::path& out);

}  // namespace logo_test
