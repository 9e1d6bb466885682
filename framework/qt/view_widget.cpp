#include "framework/qt/view_widget.h"

#include <QPainter>

#include "framework/dc.h"
#include "framework/view.h"
#include "framework/win_app.h"

namespace framework::detail {

ViewWidget::ViewWidget(CView& view, bool client_edge, QWidget* parent)
    : QFrame(parent), view_(view) {
  if (client_edge) {
    // A sunken panel two pixels wide on every side, the classic client edge.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  }
  paint_timer_.setSingleShot(true);
  paint_timer_.setInterval(0);
  QObject::connect(&paint_timer_, &QTimer::timeout, this, [this] {
    if (paint_waiting_) {
      Paint();
    }
  });
}

void ViewWidget::Invalidate() {
  paint_waiting_ = true;
  StartPaintTimer();
}

void ViewWidget::StartPaintTimer() {
  if (!paint_timer_.isActive()) {
    paint_timer_.start();
  }
}

void ViewWidget::PaintIfNeeded() {
  if (!paint_waiting_) {
    return;
  }
  if (paint_depth_ > 0) {
    // Asked for from inside OnDraw: never paint recursively; the timer runs it afterwards.
    StartPaintTimer();
    return;
  }
  Paint();
}

void ViewWidget::Paint() {
  if (ProcessIsEnding()) {
    return;  // the program is ending: nothing more is drawn
  }
  if (!isVisible()) {
    return;  // a hidden window is painted when it is shown
  }
  paint_waiting_ = false;
  paint_timer_.stop();
  QImage image(contentsRect().size(), QImage::Format_RGB32);
  image.fill(Qt::white);  // the erase before OnDraw
  ++paint_depth_;
  {
    CDC dc(image);
    view_.OnDraw(&dc);
  }
  --paint_depth_;
  if (ProcessIsEnding()) {
    return;
  }
  image_ = std::move(image);
  ++finished_paints_;
  update();
  if (paint_waiting_) {
    StartPaintTimer();
  }
}

void ViewWidget::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (paint_waiting_) {
    StartPaintTimer();
  }
}

void ViewWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  if (image_.isNull()) {
    painter.fillRect(contentsRect(), Qt::white);
  } else {
    painter.drawImage(contentsRect().topLeft(), image_);
  }
}

}  // namespace framework::detail
