// ScratchFileSystem: a small tmpfs mounted on a folder for one test, so that a test running
// as root (whom permission bits do not stop) can still meet a folder that cannot be written
// or a disk that fills up. Mounting needs root; a test that cannot mount says why and skips.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace logo_test {

class ScratchFileSystem {
 public:
  // Mounts a tmpfs of size (for instance "16k") on directory, which must exist, with at most
  // inodes files and folders (its root among them) when inodes is above 0.
  ScratchFileSystem(std::filesystem::path directory, const std::string& size, int inodes = 0)
      : directory_(std::move(directory)) {
    std::string options = "size=" + size + ",mode=0755";
    if (inodes > 0) {
      options += ",nr_inodes=" + std::to_string(inodes);
    }
    if (::mount("none", directory_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      error_ = "cannot mount a tmpfs on " + directory_.string() + ": " + std::strerror(errno);
    }
  }
  ~ScratchFileSystem() {
    if (mounted_) {
      ::umount2(directory_.c_str(), MNT_DETACH);
    }
  }
  ScratchFileSystem(const ScratchFileSystem&) = delete;
  ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

  [[nodiscard]] bool Mounted() const { return mounted_; }
  // Why the mount failed, for the skip message.
  [[nodiscard]] const std::string& Error() const { return error_; }

  // From now on nothing in the folder can be created, changed or removed.
  bool MakeReadOnly() {
    if (::mount(nullptr, directory_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
      return true;
    }
    error_ = "cannot remount " + directory_.string() + " read-only: " + std::strerror(errno);
    return false;
  }

 private:
  std::filesystem::path directory_;
  bool mounted_ = false;
  std::string error_;
};

}  // namespace logo_test
