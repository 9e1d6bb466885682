// CArchive: the direction of a document's Serialize, loading from its file or storing to it.
// The documents of this program transfer nothing, so the archive carries only its direction.
#pragma once

class CArchive {
 public:
  enum class Mode { kLoad, kStore };
  explicit CArchive(Mode mode) : mode_(mode) {}

  [[nodiscard]] bool IsLoading() const { return mode_ == Mode::kLoad; }
  [[nodiscard]] bool IsStoring() const { return mode_ == Mode::kStore; }

 private:
  Mode mode_;
};
