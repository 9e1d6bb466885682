// The profile settings: the recent-file list, kept in the toolkit's settings (an INI file in
// the user's configuration folder) under the organization the program names with
// SetRegistryKey and the application title, in group "Recent File List" as File1, File2, ...
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace framework {

struct ProfileName {
  std::string organization;
  std::string application;
};

inline constexpr char kRecentFileGroup[] = "Recent File List";

std::vector<std::string> ReadRecentFileList(const ProfileName& profile, std::size_t size);
// Writes entries as File1..File<n> and removes the keys of any older, longer list.
void WriteRecentFileList(const ProfileName& profile, const std::vector<std::string>& entries,
                         std::size_t size);

}  // namespace framework
