/*
 * Keeps the document's path, title and views, and carries out the base new and open steps.
 * Changing the title, through SetPathName or ClearPathName, makes the frame of every registered
 * view refresh its caption. SetPathName also adds the path to the application's recent-file list.
 */
#include "framework/document.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "framework/frame_wnd.h"
#include "framework/framework_texts.h"
#include "framework/message_box.h"
#include "framework/view.h"
#include "framework/win_app.h"

CDocument::CDocument() : title_(framework::texts::kUntitled) {}

CDocument::~CDocument() = default;

bool CDocument::OnNewDocument() {
  DeleteContents();
  ClearPathName();
  return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
  // Only a regular file counts: opening a named pipe would wait for a writer that may never
  // come, and a directory or device is no document.
  std::error_code error;
  // A path that does not exist sets error, and so it counts as not regular.
  const bool regular = std::filesystem::is_regular_file(path, error) && !error;
  QFile file(QFile::decodeName(path.c_str()));
  if (!regular || !file.open(QIODevice::ReadOnly)) {
    const CWinApp* app = AfxGetApp();
    // With an application, the framework text goes through its AboutFileBeingOpened; without one,
    // the bare text is shown.
    AfxMessageBox(app != nullptr
                      ? app->AboutFileBeingOpened(framework::texts::kFailedToOpenDocument)
                      : std::string(framework::texts::kFailedToOpenDocument));
    return false;
  }
  // The contents are emptied only once the file is known to open, so a failed open leaves them as
  // they were.
  DeleteContents();
  CArchive archive;
  Serialize(archive);
  file.close();
  return true;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::DeleteContents() {}

void CDocument::SetPathName(const std::string& path) {
  path_ = path;
  // Only the file name becomes the title: "docs/a.txt" gives "a.txt".
  SetTitle(std::filesystem::path(path).filename().string());
  if (CWinApp* app = AfxGetApp(); app != nullptr) {
    app->AddToRecentFileList(path);
  }
}

void CDocument::SetTitle(const std::string& title) {
  title_ = title;
  for (CView* view : views_) {
    if (CFrameWnd* frame = view->GetParentFrame(); frame != nullptr) {
      frame->OnUpdateFrameTitle();
    }
  }
}

void CDocument::ClearPathName() {
  path_.clear();
  SetTitle(std::string(framework::texts::kUntitled));
}

void CDocument::AddView(CView* view) {
  views_.push_back(view);
}

void CDocument::RemoveView(CView* view) {
  // std::erase removes every copy of view; a view that is not listed changes nothing.
  std::erase(views_, view);
}
