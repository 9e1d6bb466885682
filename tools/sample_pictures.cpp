#include "tools/sample_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/canvas.h"

namespace tools {
namespace {

using logo::kPictureHeight;
using logo::kPictureWidth;

// "HELLO" in the 5 x 7 font doubled: 14 rows, the picture's full height, centred.
logo::LogoBitmap Hello() {
  Canvas canvas;
  canvas.Text(0, 7, "HELLO", 2);
  return canvas.Picture();
}

// A mobile phone standing upright, with the rings of a call on either side.
logo::LogoBitmap Phone() {
  Canvas canvas;
  canvas.Frame(2, 31, 13, 41);  // the body
  canvas.Line(0, 39, 1, 39);    // the antenna
  canvas.Frame(4, 33, 7, 39);   // the screen
  for (int row : {9, 11}) {     // the keypad
    for (int column : {33, 36, 39}) {
      canvas.Plot(row, column);
    }
  }
  for (int ring = 0; ring < 3; ++ring) {
    const int offset = 4 + 3 * ring;
    canvas.Line(5 - ring, 31 - offset, 10 + ring, 31 - offset);
    canvas.Line(5 - ring, 41 + offset, 10 + ring, 41 + offset);
  }
  return canvas.Picture();
}

// A heart, drawn pixel by pixel: at this size a formula loses the notch between the lobes.
logo::LogoBitmap Heart() {
  Canvas canvas;
  canvas.Pattern(1, 28,
                 {
                     "..####...####..",
                     ".######.######.",
                     "###############",
                     "###############",
                     "###############",
                     ".#############.",
                     "..###########..",
                     "...#########...",
                     "....#######....",
                     ".....#####.....",
                     "......###......",
                     ".......#.......",
                 });
  return canvas.Picture();
}

// Three periods of a sine across the width, joined into one unbroken line.
logo::LogoBitmap Wave() {
  Canvas canvas;
  auto row_at = [](int column) {
    const double phase = 2.0 * std::numbers::pi * column / 24.0;
    return static_cast<int>(std::lround(6.5 - 5.5 * std::sin(phase)));
  };
  for (int column = 0; column + 1 < kPictureWidth; ++column) {
    canvas.Line(row_at(column), column, row_at(column + 1), column + 1);
  }
  return canvas.Picture();
}

// A two-pixel checkered frame around an empty middle.
logo::LogoBitmap CheckerBorder() {
  Canvas canvas;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      const bool on_edge =
          row < 2 || row >= kPictureHeight - 2 || column < 2 || column >= kPictureWidth - 2;
      if (on_edge && (row / 2 + column / 2) % 2 == 0) {
        canvas.Plot(row, column);
      }
    }
  }
  return canvas.Picture();
}

// A round face: an outline, two eyes and a smile.
logo::LogoBitmap Smile() {
  Canvas canvas;
  for (int row = 0; row < kPictureHeight; ++row) {
    for (int column = 0; column < kPictureWidth; ++column) {
      // Pixels are square on the display, so the circle is a circle in pixels.
      const double distance = std::hypot(column - 35.5, row - 6.5);
      if (distance >= 5.6 && distance < 6.9) {
        canvas.Plot(row, column);
      }
    }
  }
  canvas.Plot(4, 33);
  canvas.Plot(4, 38);
  canvas.Line(8, 32, 9, 33);
  canvas.Line(10, 34, 10, 37);
  canvas.Line(9, 38, 8, 39);
  return canvas.Picture();
}

}  // namespace

std::vector<SamplePicture> SamplePictures() {
  return {
      {"Hello", Hello()},
      {"Phone", Phone()},
      {"Heart", Heart()},
      {"Wave", Wave()},
      {"Checker border", CheckerBorder()},
      {"Smile", Smile()},
  };
}

}  // namespace tools
