// logoscope_startup_probe: the program itself, started as its own main starts it, that ends at
// its first painted preview and reports when that was (see FirstPaintReporter). The preview
// counts as painted once the view shows a finished OnDraw, which at start is the one that
// loaded the backup database and drew record 0.
#include <QApplication>

#include "bench/first_paint_reporter.h"
#include "framework/win_app.h"
#include "shell/lumio.h"
#include "tests/support/framework_widgets.h"

int main(int argc, char** argv) {
  // The framework takes the Qt application that exists, so the reporter can be installed
  // before the program starts.
  QApplication qt(argc, argv);
  bench::FirstPaintReporter reporter([](const QWidget& widget) {
    const auto* view = dynamic_cast<const framework::detail::ViewWidget*>(&widget);
    return view != nullptr && view->FinishedPaints() > 0;
  });
  qt.installEventFilter(&reporter);

  CLumioApp app;
  return AfxWinMain(app, argc, argv);
}
