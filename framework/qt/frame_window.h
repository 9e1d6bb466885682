// FrameWindow: the on-screen window of a CFrameWnd. Closing it is the frame's close.
//
// MainFrameWindow is the window of the application's main frame, the parent every dialog and
// message box opens over.
#pragma once

#include <QMainWindow>

class CFrameWnd;

namespace framework::detail {

class FrameWindow : public QMainWindow {
 public:
  explicit FrameWindow(CFrameWnd& frame);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CFrameWnd& frame_;
};

// The main frame's window; nullptr while there is no application or no main frame.
FrameWindow* MainFrameWindow();

}  // namespace framework::detail
