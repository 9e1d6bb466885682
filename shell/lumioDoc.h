// CLumioDoc: the document. It holds no data of its own: opening a file imports a Nokia graphic
// file into the collection, and File > Save (or Ctrl+S) writes the whole collection into the
// backup database. It is never modified, so closing asks nothing.
#pragma once

#include <string>

#include "framework/document.h"

class CLumioDoc : public CDocument {
 public:
  static constexpr char kClassName[] = "CLumioDoc";

  // Only the base's (no path, "Untitled"). Kept because the program's design lists it.
  bool OnNewDocument() override;
  // The base open step, then the import; its result is the open's.
  bool OnOpenDocument(const std::string& path) override;
  // Transfers nothing in either direction.
  void Serialize(CArchive& archive) override;

  // Writes the backup database. Ctrl+S comes here too: the framework's own document save
  // would write the empty document over the graphic file that was opened last.
  void OnSaveDatabase();

  [[nodiscard]] const CommandMap& GetCommandMap() const override;
  static const CommandMap kCommandMap;
};
