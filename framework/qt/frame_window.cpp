#include "framework/qt/frame_window.h"

#include <QCloseEvent>

#include "framework/frame_wnd.h"

namespace framework::detail {

FrameWindow::FrameWindow(CFrameWnd& frame) : frame_(frame) {}

void FrameWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  frame_.OnClose();
}

}  // namespace framework::detail
