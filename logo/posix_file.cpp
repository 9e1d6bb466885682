#include "logo/posix_file.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace logo {

FileDescriptor::~FileDescriptor() {
  Close();
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool FileDescriptor::Close() {
  if (fd_ < 0) {
    return true;
  }
  // Linux releases the descriptor even when close fails, EINTR included: retrying could
  // close a descriptor another thread has just been given.
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed;
}

FileForReading OpenForReading(const std::string& path) {
  FileForReading opened;
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen() || ::fstat(file.Get(), &opened.status) != 0) {
    opened.error_number = errno;
    return opened;
  }
  if (!S_ISREG(opened.status.st_mode)) {
    opened.result = OpenResult::kNotRegularFile;
    return opened;
  }
  opened.result = OpenResult::kOpened;
  opened.file = std::move(file);
  return opened;
}

std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> buffer) {
  std::size_t size = 0;
  while (size < buffer.size()) {
    const ssize_t got =
        ::pread(fd, buffer.data() + size, buffer.size() - size, offset + static_cast<off_t>(size));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    size += static_cast<std::size_t>(got);
  }
  return size;
}

std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> first,
                                    std::span<std::uint8_t> second) {
  const std::size_t total = first.size() + second.size();
  std::size_t size = 0;
  while (size < total) {
    // What is left of both buffers: the rest of first, if any, and the rest of second.
    std::array<struct iovec, 2> rest{};
    std::size_t parts = 0;
    if (size < first.size()) {
      rest[parts++] = {first.data() + size, first.size() - size};
    }
    const std::size_t into_second = size < first.size() ? 0 : size - first.size();
    rest[parts++] = {second.data() + into_second, second.size() - into_second};
    const ssize_t got =
        ::preadv(fd, rest.data(), static_cast<int>(parts), offset + static_cast<off_t>(size));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    size += static_cast<std::size_t>(got);
  }
  return size;
}

bool WriteAllAt(int fd, off_t offset, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
    offset += static_cast<off_t>(written);
  }
  return true;
}

}  // namespace logo
