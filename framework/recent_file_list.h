// CRecentFileList: the most recently opened files, newest first, at most a fixed number.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CRecentFileList {
 public:
  explicit CRecentFileList(std::size_t size = 0) : size_(size) {}

  // Puts path first; an entry for the same path moves there instead of repeating.
  void Add(const std::string& path);
  void Assign(std::vector<std::string> entries);

  [[nodiscard]] std::size_t Size() const { return size_; }
  [[nodiscard]] const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::size_t size_;
  std::vector<std::string> entries_;
};
