#include "logo/replacing_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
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

// Where the chain of symbolic links at path ends, as an absolute path; path itself when it is
// no link. The end need not exist: a link naming a file not yet there leads to where that
// file is to be made, never back to the link. Nothing for a chain that does not end.
std::optional<std::filesystem::path> FileBehindLinks(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as many as the system follows in one path
  std::error_code error;
  std::filesystem::path at = std::filesystem::absolute(path, error);
  for (int links = 0; !error; ++links) {
    const std::filesystem::file_status status = std::filesystem::symlink_status(at, error);
    if (status.type() == std::filesystem::file_type::not_found) {
      return at;
    }
    if (error || links > kMaxLinks) {
      return std::nullopt;
    }
    if (!std::filesystem::is_symlink(status)) {
      return at;
    }
    // A relative link counts from its own folder; an absolute one replaces the whole path.
    at = at.parent_path() / std::filesystem::read_symlink(at, error);
  }
  return std::nullopt;
}

}  // namespace

ReplaceFileResult ReplaceFileContents(const std::string& path,
                                      std::span<const std::uint8_t> contents) {
  return ReplaceFileContentsWith(path,
                                 [contents](const WritePiece& write) { return write(contents); });
}

ReplaceFileResult ReplaceFileContentsWith(const std::string& path,
                                          const std::function<bool(const WritePiece&)>& produce) {
  if (path.empty()) {
    return ReplaceFileResult::kCouldNotCreate;
  }
  // Through a symbolic link (or a chain of them) to the file itself, so that the link stays
  // and the temporary file lies beside the file it replaces, on the same file system.
  const std::optional<std::filesystem::path> target = FileBehindLinks(path);
  if (!target || !target->has_filename()) {
    return ReplaceFileResult::kCouldNotCreate;
  }

  struct stat old_file {};
  mode_t mode = 0666 & ~CurrentUmask();
  bool keep_owner = false;
  if (::stat(target->c_str(), &old_file) == 0) {
    // The rename needs only the folder's permission; a file its user may not write (a
    // read-only backup) is refused as it would be by opening it for writing.
    if (!S_ISREG(old_file.st_mode) || ::access(target->c_str(), W_OK) != 0) {
      return ReplaceFileResult::kCouldNotCreate;
    }
    mode = old_file.st_mode & 07777;
    keep_owner = true;
  } else if (errno != ENOENT) {
    return ReplaceFileResult::kCouldNotCreate;
  }

  const std::filesystem::path folder = target->parent_path();
  // A hidden name beside the file, made unique by mkostemp. The file's own name is cut so that
  // the temporary name stays within a file system's 255 bytes however long the file's name is.
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about "." + string at -O3.
  constexpr std::size_t kMaxNameInTemporary = 200;
  std::string temporary_name = ".";
  temporary_name += target->filename().string().substr(0, kMaxNameInTemporary);
  temporary_name += ".XXXXXX";
  std::string temporary = (folder / temporary_name).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return ReplaceFileResult::kCouldNotCreate;
  }

  if (keep_owner) {
    // Only root may give a file away; for anyone else the owner is already theirs.
    [[maybe_unused]] const int ignored = ::fchown(fd, old_file.st_uid, old_file.st_gid);
  }
  const WritePiece write = [fd](std::span<const std::uint8_t> piece) {
    return WriteAll(fd, piece);
  };
  bool written = ::fchmod(fd, mode) == 0 && produce(write) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temporary.c_str(), target->c_str()) == 0) {
    SyncFolder(folder);
    return ReplaceFileResult::kReplaced;
  }
  ::unlink(temporary.c_str());
  return ReplaceFileResult::kCouldNotWrite;
}

}  // namespace logo
