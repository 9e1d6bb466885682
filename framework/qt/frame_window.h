// FrameWindow: the on-screen window of a CFrameWnd. Closing it is the frame's close.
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

}  // namespace framework::detail
