// The open-file dialog: the user picks one existing file.
//
// Filters work as on the system the program's patterns were written for: a filter's patterns,
// separated by ';', are matched against whole file names without regard to case, and "*.*"
// matches every name, names without a dot too. The description is shown as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileTypeFilter {
  std::string description;
  std::string patterns;
};

// The chosen file's absolute path (UTF-8), or nothing when the user cancelled.
std::optional<std::string> AfxPromptForFileToOpen(std::string_view title,
                                                  const std::vector<FileTypeFilter>& filters);
