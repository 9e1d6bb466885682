// FirstPaintReporter: ends a start-up measurement at the moment a window's content is first on
// the screen.
//
// Installed on the Qt application, it watches every paint event. Once the widget it waits for
// has been painted with the content it waits for (for the program's preview, a finished
// OnDraw, not the blank it shows before), it writes the monotonic clock's time in nanoseconds as
// one line to standard output and ends the process at once: what a start-up costs is measured, not
// how it ends.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace bench {

class FirstPaintReporter : public QObject {
 public:
  // painted_enough(widget) is asked as each paint event of a widget arrives: true when that
  // paint shows what the measurement waits for. The process ends right after that paint.
  explicit FirstPaintReporter(std::function<bool(const QWidget&)> painted_enough);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const QWidget&)> painted_enough_;
  bool reporting_ = false;
};

}  // namespace bench
