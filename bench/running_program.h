// The real program running in this process on Qt's offscreen platform, for benchmarks of what
// a user does in its window: its main window, picture menu and preview, and a way to let its
// event loop run until something has happened.
#pragma once

#include <QObject>
#include <functional>

class QMenu;

namespace framework::detail {
class ViewWidget;
}

namespace bench {

// The program's main window parts; valid once the program has started.
QMenu& PictureMenu();
framework::detail::ViewWidget& Preview();

// The picture menu's entries, once it has been opened: its actions, or the rows of the list
// that a long menu shows instead, less the separator.
int PictureEntries(QMenu& menu);

// Chooses the last entry of the picture menu that does something when chosen (later ones are
// shown disabled) as a user does: a long menu's list gets Enter on that entry, an ordinary
// menu closes and the entry's action is triggered, as a click does. Empty when the menu has
// no such entry yet.
std::function<void()> LastEnabledPictureChoice(QMenu& menu);

// Runs the event loop until done() holds; false when that took more than ten seconds.
bool RunEventsUntil(const std::function<bool()>& done);

// Counts the paint events a widget receives: a count that grew means the widget's pixels were
// put on the screen again.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject& widget);
  [[nodiscard]] long Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  long count_ = 0;
};

}  // namespace bench
