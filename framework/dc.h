// CDC: the device context a view draws into. It draws into an off-screen image that the
// framework puts on screen once OnDraw has returned, so OnDraw may run a modal dialog (and
// with it a nested event loop) without any painter on a window being open meanwhile.
#pragma once

#include "framework/colors.h"

class QImage;

class CDC {
 public:
  explicit CDC(QImage& image) : image_(&image) {}

  // Fills the rectangle at (x, y), cx wide and cy high, with color; parts outside the drawing
  // area are cut off.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);

 private:
  QImage* image_;
};
