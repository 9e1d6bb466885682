/*
 * Links each Qt window to its CFrameWnd and finds the main frame's window.
 */
#include "framework/qt/frame_window.h"

#include <QCloseEvent>

#include "framework/frame_wnd.h"
#include "framework/win_app.h"

namespace framework::detail {

FrameWindow::FrameWindow(CFrameWnd& frame) : frame_(frame) {}

void FrameWindow::closeEvent(QCloseEvent* event) {
  // Accepted before OnClose runs, so the window always closes.
  event->accept();
  frame_.OnClose();
}

FrameWindow* MainFrameWindow() {
  const CWinApp* app = AfxGetApp();
  if (app == nullptr || app->GetMainFrame() == nullptr) {
    return nullptr;
  }
  return app->GetMainFrame()->Widget();
}

}  // namespace framework::detail
