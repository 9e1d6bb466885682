#include "logo/in_place_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "logo/posix_file.h"

namespace logo {
namespace {

// Writes contents over the start of the file, cuts it to their length and flushes it.
bool WriteWhole(int fd, std::span<const std::uint8_t> contents) {
  return WriteAllAt(fd, 0, contents) && ::ftruncate(fd, static_cast<off_t>(contents.size())) == 0 &&
         ::fsync(fd) == 0;
}

}  // namespace

InPlaceWriteResult WriteInPlace(int fd, std::span<const std::uint8_t> old_contents,
                                std::span<const std::uint8_t> contents) {
  if (contents.size() > old_contents.size()) {
    // posix_fallocate returns its error instead of setting errno. A failure may still have
    // grown the file; then the old length is restored so that it holds exactly the old bytes.
    if (::posix_fallocate(fd, 0, static_cast<off_t>(contents.size())) != 0) {
      const auto old_size = static_cast<off_t>(old_contents.size());
      struct stat status {};
      const bool grown = ::fstat(fd, &status) != 0 || status.st_size != old_size;
      return !grown || ::ftruncate(fd, old_size) == 0 ? InPlaceWriteResult::kKeptOldContents
                                                      : InPlaceWriteResult::kDamaged;
    }
  }
  if (WriteWhole(fd, contents)) {
    return InPlaceWriteResult::kWritten;
  }
  return WriteWhole(fd, old_contents) ? InPlaceWriteResult::kKeptOldContents
                                      : InPlaceWriteResult::kDamaged;
}

}  // namespace logo
