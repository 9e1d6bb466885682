// CDocument: the document, its file's path and its title, and its views.
//
// A new document has no path and the title "Untitled". The base open step checks that the path
// names a regular file that opens for reading (telling the user the framework's own text when
// it does not), then lets Serialize load it; the document template gives the document its path
// and title only after the whole open succeeded.
#pragma once

#include <string>
#include <vector>

#include "framework/archive.h"
#include "framework/command_map.h"

class CView;

class CDocument : public CCmdTarget {
 public:
  CDocument();
  ~CDocument() override;

  virtual bool OnNewDocument();
  virtual bool OnOpenDocument(const std::string& path);
  virtual void Serialize(CArchive& archive);
  // Empties the document; the base open and new steps call it first. The program's document
  // holds nothing, so the base's does nothing: it is the step a document with data fills in.
  virtual void DeleteContents();

  [[nodiscard]] const std::string& GetPathName() const { return path_; }
  // Sets the path and, from its file name, the title; adds the file to the recent-file list.
  void SetPathName(const std::string& path);
  [[nodiscard]] const std::string& GetTitle() const { return title_; }

  // The framework's own.
  void AddView(CView* view);
  void RemoveView(CView* view);

 private:
  // A new document's: no path, the title "Untitled".
  void ClearPathName();
  // Every frame that shows the document shows title in its caption.
  void SetTitle(const std::string& title);

  std::string path_;
  std::string title_;
  std::vector<CView*> views_;
};
