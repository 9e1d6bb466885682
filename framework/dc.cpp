#include "framework/dc.h"

#include <QColor>
#include <QImage>
#include <QPainter>

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  // A painter only for the length of one fill: none stays open while the caller does other
  // things, such as asking the user something.
  QPainter painter(image_);
  painter.fillRect(x, y, cx, cy, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
}
