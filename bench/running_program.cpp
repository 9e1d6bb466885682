#include "bench/running_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <chrono>

#include "framework/qt_access.h"
#include "framework/win_app.h"

namespace bench {

namespace {
// The picture menu is the second popup of the menu bar, after File.
constexpr int kPictureMenuPosition = 1;
}  // namespace

QMenu& PictureMenu() {
  framework::detail::FrameWindow* window = AfxGetApp()->GetMainFrame()->Widget();
  return *window->menuBar()->actions().at(kPictureMenuPosition)->menu();
}

framework::detail::ViewWidget& Preview() {
  return *AfxGetApp()->GetMainFrame()->GetActiveView()->Widget();
}

QAction* LastEnabledPicture(QMenu& menu) {
  const QList<QAction*> actions = menu.actions();
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    if (!(*it)->isSeparator() && (*it)->isEnabled()) {
      return *it;
    }
  }
  return nullptr;
}

bool RunEventsUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

PaintCounter::PaintCounter(QObject& widget) {
  widget.installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    ++count_;
  }
  return false;
}

}  // namespace bench
