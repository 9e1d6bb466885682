// CSingleDocTemplate: ties the document, frame and view classes of a single-document program
// together and carries out new and open on its one document.
//
// The resource number names the frame's menu, keys and icon, and the document string whose
// parts, separated by '\n', are: window title, document name, new-file name, filter name,
// filter extension, file-type identifier, file-type name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CDocument;
class CFrameWnd;
struct CRuntimeClass;

class CSingleDocTemplate {
 public:
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName
  };

  CSingleDocTemplate(std::uint16_t resource, const CRuntimeClass* document_class,
                     const CRuntimeClass* frame_class, const CRuntimeClass* view_class);
  ~CSingleDocTemplate();
  CSingleDocTemplate(const CSingleDocTemplate&) = delete;
  CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

  // With an empty path, a new untitled document; the first call creates the document, the
  // frame and the view. With a path: when it is the document's own file, only brings the
  // window forward; otherwise the document's OnOpenDocument, and on success the document takes
  // the path and title, the file joins the recent-file list and the views are updated. nullptr
  // when it failed (the user was told); the document is then as it was.
  CDocument* OpenDocumentFile(const std::string& path);

  [[nodiscard]] std::string GetDocString(DocStringIndex index) const;

 private:
  bool CreateDocumentAndFrame();
  void InitialUpdateFrame();

  std::uint16_t resource_;
  const CRuntimeClass* document_class_;
  const CRuntimeClass* frame_class_;
  const CRuntimeClass* view_class_;
  std::unique_ptr<CDocument> document_;
  std::unique_ptr<CFrameWnd> frame_;
};
