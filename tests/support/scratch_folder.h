// Scratch folders for tests and benchmarks: a fresh temporary folder that is removed with
// everything in it, a scope that works in another folder and returns afterwards (the
// database load finds its settings file in the working directory), and the names a folder
// holds (to see that nothing, no temporary file, was left behind).
//
// Plain C++ with no test framework, so that benchmarks can use it too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace logo_test {

// A fresh folder under the system's temporary folder, removed with everything in it. When no
// folder can be made the process ends with a message: nothing could run without it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(std::string_view name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

// Changes the working directory for one scope and changes it back after.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& directory);
  ~ScopedWorkingDirectory();
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// The names in folder, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace logo_test
