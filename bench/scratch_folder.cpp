/*
 * Gives each run a unique temporary folder through mkdtemp and removes it recursively on
 * destruction, while ScopedWorkingDirectory saves the current path and restores it on destruction.
 * Both destructors ignore errors, so neither throws while unwinding.
 */
#include "bench/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace bench {

ScratchFolder::ScratchFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "logoscope-bench.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in pattern's own buffer, so pattern then names the folder it made.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch folder under " + pattern);
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& directory)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(directory);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

}  // namespace bench
