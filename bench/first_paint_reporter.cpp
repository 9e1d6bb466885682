#include "bench/first_paint_reporter.h"

#include <QApplication>
#include <QEvent>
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
  if (event->type() != QEvent::Paint || reporting_ || !watched->isWidgetType() ||
      !painted_enough_(*static_cast<const QWidget*>(watched))) {
    return false;
  }
  // Asked before the widget paints, so this paint puts the wanted content on the screen. A zero
  // timer runs after it and after the flush of the window's backing store that follows it.
  reporting_ = true;
  QTimer::singleShot(0, this, [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    std::_Exit(0);
  });
  return false;
}

}  // namespace bench
