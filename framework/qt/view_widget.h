// ViewWidget: the on-screen window of a CView, and the paint cycle that calls its OnDraw.
//
// Qt's own paint events only copy the image of the last finished OnDraw to the screen; OnDraw
// itself runs outside them (see CView), so it can open modal dialogs and nothing asks Qt for a
// recursive repaint.
#pragma once

#include <QFrame>
#include <QImage>
#include <QTimer>

class CView;

namespace framework::detail {

class ViewWidget : public QFrame {
 public:
  ViewWidget(CView& view, bool client_edge, QWidget* parent);

  // All of the view is to be painted again; the paint runs from the event loop, soon.
  void Invalidate();
  // Paints now when a paint is waiting; when OnDraw is already running, right after it.
  void PaintIfNeeded();

  [[nodiscard]] int FinishedPaints() const { return finished_paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Paint();
  // The zero-time timer that runs the waiting paint from the event loop; running it again
  // while it is pending would only push the paint back.
  void StartPaintTimer();

  CView& view_;
  QImage image_;  // what the last finished OnDraw drew
  QTimer paint_timer_;
  bool paint_waiting_ = true;  // a new window has never been painted; a hidden one waits
  int paint_depth_ = 0;        // OnDraw calls running, nested in dialogs' event loops
  int finished_paints_ = 0;
};

}  // namespace framework::detail
