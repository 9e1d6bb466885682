#include "framework/qt/frame_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "framework/frame_wnd.h"
#include "framework/win_app.h"

namespace framework::detail {

FrameWindow::FrameWindow(CFrameWnd& frame) : frame_(frame) {}

void FrameWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  frame_.OnClose();
}

std::vector<std::string> FrameWindow::LocalFilesOf(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) {
    return paths;
  }
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) {
      paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
  }
  return paths;
}

void FrameWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFilesOf(event->mimeData()).empty()) {
    event->acceptProposedAction();
  }
}

void FrameWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (!LocalFilesOf(event->mimeData()).empty()) {
    event->acceptProposedAction();
  }
}

void FrameWindow::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths = LocalFilesOf(event->mimeData());
  if (paths.empty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The files are opened once the drop is over: an open may show a message and wait for the
  // user, which must not keep the program that the files were dragged from waiting too.
  QTimer::singleShot(0, this, [window = QPointer<FrameWindow>(this), paths = std::move(paths)] {
    if (window != nullptr) {
      window->frame_.OnDropFiles(paths);
    }
  });
}

FrameWindow* MainFrameWindow() {
  const CWinApp* app = AfxGetApp();
  if (app == nullptr || app->GetMainFrame() == nullptr) {
    return nullptr;
  }
  return app->GetMainFrame()->Widget();
}

}  // namespace framework::detail
