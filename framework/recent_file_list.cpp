/*
 * Keeps the paths newest first, trimmed to size_; with size zero the list stays empty.
 */
#include "framework/recent_file_list.h"

#include <algorithm>

void CRecentFileList::Add(const std::string& path) {
  if (size_ == 0 || path.empty()) {
    return;
  }
  // Removing first moves a repeated path: [b, a, c] plus a gives [a, b, c].
  std::erase(entries_, path);
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > size_) {
    entries_.resize(size_);
  }
}

void CRecentFileList::Assign(std::vector<std::string> entries) {
  std::erase_if(entries, [](const std::string& entry) { return entry.empty(); });
  if (entries.size() > size_) {
    entries.resize(size_);
  }
  entries_ = std::move(entries);
}
