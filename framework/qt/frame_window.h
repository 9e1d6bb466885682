// FrameWindow: the on-screen window of a CFrameWnd. Closing it is the frame's close; files
// dropped on it (when the frame accepts drops) go to the frame's OnDropFiles.
//
// MainFrameWindow is the window of the application's main frame, the parent every dialog and
// message box opens over.
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

class CFrameWnd;
class QMimeData;

namespace framework::detail {

class FrameWindow : public QMainWindow {
 public:
  explicit FrameWindow(CFrameWnd& frame);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The local files that data names, in its order; URLs of anything else are left out.
  static std::vector<std::string> LocalFilesOf(const QMimeData* data);

  CFrameWnd& frame_;
};

// The main frame's window; nullptr while there is no application or no main frame.
FrameWindow* MainFrameWindow();

}  // namespace framework::detail
