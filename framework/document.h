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
  virtual void DeleteContents();

  [[nodiscard]] const std::string& GetPathName() const { return path_; }
  // Sets the path and, from its file name, the title; adds the file to the recent-file list.
  void SetPathName(const std::string& path, bool add_to_recent_files = true);
  [[nodiscard]] const std::string& GetTitle() const { return title_; }
  void SetTitle(const std::string& title);
  void ClearPathName();

  // The framework's own.
  void AddView(CView* view);
  void RemoveView(CView* view);

 private:
  std::string path_;
  std::string title_;
  std::vector<CView*> views_;
};
