/*
 * Reaches the running program's widgets through AfxGetApp's main frame and drives them as a user
 * would, on the calling thread's event loop. PictureMenu and Preview dereference without checks,
 * so the program must already have started. PictureEntries and LastEnabledPictureChoice handle
 * both forms the menu takes, a QListView child or plain actions. RunEventsUntil pumps events so
 * that sent keys and triggered actions take effect, and PaintCounter sees paints as they pass
 * through its filter.
 */
#include "bench/running_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <chrono>

#include "framework/win_app.h"
#include "tests/support/framework_widgets.h"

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

int PictureEntries(QMenu& menu) {
  if (const QListView* list = menu.findChild<QListView*>(); list != nullptr) {
    // Five rows give four entries.
    return list->model()->rowCount() - 1;
  }
  return static_cast<int>(menu.actions().size()) - 1;
}

std::function<void()> LastEnabledPictureChoice(QMenu& menu) {
  if (QListView* list = menu.findChild<QListView*>(); list != nullptr) {
    const QAbstractItemModel& rows = *list->model();
    // Scanning from the end means the first enabled row found is the last one.
    for (int row = rows.rowCount() - 1; row >= 0; --row) {
      if ((rows.flags(rows.index(row, 0)) & Qt::ItemIsEnabled) != 0) {
        // Only the list pointer and the row are captured, so the list must still exist when the
        // choice runs; sendEvent delivers Enter at once to the row just made current.
        return [list, row] {
          list->setCurrentIndex(list->model()->index(row, 0));
          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
          QCoreApplication::sendEvent(list, &enter);
        };
      }
    }
    return {};
  }
  const QList<QAction*> actions = menu.actions();
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    if (QAction* action = *it; !action->isSeparator() && action->isEnabled()) {
      return [&menu, action] {
        // Hiding first closes the menu before the action runs, in the order a click gives.
        menu.hide();
        action->trigger();
      };
    }
  }
  return {};
}

bool RunEventsUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // done is checked before any events run, so a condition that already holds returns true at once;
  // the deadline is checked only between passes.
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
  // Returning false passes the event on, so the widget still paints.
  return false;
}

}  // namespace bench
