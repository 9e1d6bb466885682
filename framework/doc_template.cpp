/*
 * Owns the one document and frame of a single-document program and carries out new and open on
 * them. OpenDocumentFile creates the document and frame on its first call, with the view made
 * through LoadFrame. It then starts a new document, brings the window forward for the file already
 * open, or opens another file. After a successful new or open, InitialUpdateFrame makes the frame
 * the main window if there is none yet, runs the view's initial update and refreshes the caption.
 */
#include "framework/doc_template.h"

#include <filesystem>
#include <system_error>

#include "framework/document.h"
#include "framework/frame_wnd.h"
#include "framework/runtime_class.h"
#include "framework/view.h"
#include "framework/win_app.h"

namespace {

// Two paths name the same file when they lead to the same file on disk (links and "../"
// included); paths to nothing are compared as absolute, normalised paths.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // equivalent reports an error when either path leads to nothing; the fallback then compares
  // normalised absolute paths, so "a/../b.txt" and "b.txt" in the same directory count as one
  // file.
  if (std::filesystem::equivalent(a, b, error) && !error) {
    return true;
  }
  const auto normal = [](const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal();
  };
  return normal(a) == normal(b);
}

}  // namespace

CSingleDocTemplate::CSingleDocTemplate(std::uint16_t resource, const CRuntimeClass* document_class,
                                       const CRuntimeClass* frame_class,
                                       const CRuntimeClass* view_class)
    : resource_(resource),
      document_class_(document_class),
      frame_class_(frame_class),
      view_class_(view_class) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  frame_.reset();  // the view goes with the frame, before the document it shows
  document_.reset();
}

std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const {
  const CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    return {};
  }
  // With "Shapes\nShape\n..." and docName, the loop stops after the first '\n' with start 7; the
  // next '\n' is at 12, so substr(7, 5) gives "Shape". An index past the last part gives an empty
  // string.
  const std::string text = app->LoadString(resource_);
  std::size_t start = 0;
  for (int part = 0; part < index; ++part) {
    start = text.find('\n', start);
    if (start == std::string::npos) {
      return {};
    }
    ++start;
  }
  // When no '\n' follows, find gives npos and the length runs past the end, so substr takes the
  // rest of the text.
  return text.substr(start, text.find('\n', start) - start);
}

bool CSingleDocTemplate::CreateDocumentAndFrame() {
  document_ = CreateObjectOf<CDocument>(document_class_);
  if (document_ == nullptr) {
    return false;
  }
  frame_ = CreateObjectOf<CFrameWnd>(frame_class_);
  if (frame_ == nullptr ||
      !frame_->LoadFrame(resource_, GetDocString(windowTitle), *document_, view_class_)) {
    // Both are reset on failure, so the next call, with document_ null, tries again from the
    // start.
    frame_.reset();
    document_.reset();
    return false;
  }
  return true;
}

void CSingleDocTemplate::InitialUpdateFrame() {
  // Only the first frame to finish a new or open becomes the main window; later opens leave it as
  // it is.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->GetMainWnd() == nullptr) {
    app->SetMainWnd(frame_.get());
  }
  if (CView* view = frame_->GetActiveView(); view != nullptr) {
    view->OnInitialUpdate();
  }
  frame_->OnUpdateFrameTitle();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path) {
  if (document_ == nullptr && !CreateDocumentAndFrame()) {
    return nullptr;
  }
  if (path.empty()) {
    if (!document_->OnNewDocument()) {
      return nullptr;
    }
    InitialUpdateFrame();
    return document_.get();
  }
  // An untitled document has no path and never matches, and a matching file is not read again.
  if (!document_->GetPathName().empty() && IsSameFile(path, document_->GetPathName())) {
    frame_->ActivateFrame();
    return document_.get();
  }
  // On failure the path, title and recent-file list are left untouched, because SetPathName runs
  // only afterwards.
  if (!document_->OnOpenDocument(path)) {
    return nullptr;
  }
  document_->SetPathName(path);
  InitialUpdateFrame();
  return document_.get();
}
