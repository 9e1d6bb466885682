#include "bench/first_paint_reporter.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bench {

FirstPaintReporter::FirstPaintReporter(std::function<bool(const QWidget&)> painted_enough)
    : painted_enough_(std::move(painted_enough)) {}

bool FirstPaintReporter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint || reporting_ || !watched->isWidgetType()) {
    return false;
  }
  // The filter sees the event before the widget paints; a zero timer runs after the paint and
  // the flush of the window's backing store that follows it.
  QPointer<QWidget> widget = static_cast<QWidget*>(watched);
  QTimer::singleShot(0, this, [this, widget] {
    if (reporting_ || widget.isNull() || !painted_enough_(*widget)) {
      return;
    }
    reporting_ = true;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    std::_Exit(0);
  });
  return false;
}

}  // namespace bench
