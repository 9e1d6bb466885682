#include "logo/replacing_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace logo {
namespace {

// Writes all of bytes to fd, continuing after short writes; false on any error (a full
// disk, a file-size limit, an I/O error).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (written == 0) {
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the new file is
// in place by then either way, so this is done as well as the system allows.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

ReplaceFileResult ReplaceFileContents(const std::string& path,
                                      std::span<const std::uint8_t> contents) {
  if (path.empty()) {
    return ReplaceFileResult::kCouldNotCreate;
  }
  // Through a symbolic link (or a chain of them) to the file itself, so that the link stays
  // and the temporary file lies beside the file it replaces, on the same file system.
  std::error_code error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  if (error || !target.has_filename()) {
    return ReplaceFileResult::kCouldNotCreate;
  }

  struct stat old_file {};
  mode_t mode = 0666 & ~CurrentUmask();
  bool keep_owner = false;
  if (::stat(target.c_str(), &old_file) == 0) {
    if (!S_ISREG(old_file.st_mode)) {
      return ReplaceFileResult::kCouldNotCreate;
    }
    mode = old_file.st_mode & 07777;
    keep_owner = true;
  } else if (errno != ENOENT) {
    return ReplaceFileResult::kCouldNotCreate;
  }

  const std::filesystem::path folder = target.parent_path();
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return ReplaceFileResult::kCouldNotCreate;
  }

  if (keep_owner) {
    // Only root may give a file away; for anyone else the owner is already theirs.
    [[maybe_unused]] const int ignored = ::fchown(fd, old_file.st_uid, old_file.st_gid);
  }
  bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
    SyncFolder(folder);
    return ReplaceFileResult::kReplaced;
  }
  ::unlink(temporary.c_str());
  return ReplaceFileResult::kCouldNotWrite;
}

}  // namespace logo
