// logoscope_startup_floor: the floor of the start-up benchmark. A bare Qt main window of the
// program's size with a menu bar like the program's, whose one widget paints a plain field
// once; it ends at that first paint and reports when that was (see FirstPaintReporter).
#include <QApplication>
#include <QColor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "bench/first_paint_reporter.h"

namespace {

class Field : public QWidget {
 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 255, 128));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  bench::FirstPaintReporter reporter(
      [](const QWidget& widget) { return dynamic_cast<const Field*>(&widget) != nullptr; });
  qt.installEventFilter(&reporter);

  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&Open...");
  file->addAction("&Save");
  file->addSeparator();
  file->addAction("E&xit");
  window.menuBar()->addMenu("&Pix")->addSeparator();
  window.menuBar()->addMenu("&Help")->addAction("&About...");
  auto* field = new Field;
  field->setFixedSize(298, 66);
  window.setCentralWidget(field);
  window.setFixedSize(window.sizeHint());
  window.show();
  return QApplication::exec();
}
