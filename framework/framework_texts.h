// The framework's own texts: what it shows for its own operations, whatever the program.
#pragma once

#include <string_view>

namespace framework::texts {

// The title of a document that has no file yet.
inline constexpr std::string_view kUntitled = "Untitled";
// The File Open dialog's title and its one filter, which lists every file.
inline constexpr std::string_view kOpenTitle = "Open";
inline constexpr std::string_view kAllFilesFilter = "All Files (*.*)";
inline constexpr std::string_view kAllFilesPattern = "*.*";
// The document's base open step could not open the file for reading.
inline constexpr std::string_view kFailedToOpenDocument = "Failed to open document.";

}  // namespace framework::texts
