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

namespace {

// Calls read_some(size), which reads what follows the first size bytes and returns what the
// system call did, until total bytes have arrived or the file ends; again after a signal.
template <typename ReadSome>
std::optional<std::size_t> ReadUntilFullOrEnd(std::size_t total, const ReadSome& read_some) {
  std::size_t size = 0;
  while (size < total) {
    const ssize_t got = read_some(size);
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

}  // namespace

std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> buffer) {
  return ReadUntilFullOrEnd(buffer.size(), [fd, offset, buffer](std::size_t size) {
    return ::pread(fd, buffer.data() + size, buffer.size() - size,
                   offset + static_cast<off_t>(size));
  });
}

std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> first,
                                    std::span<std::uint8_t> second) {
  return ReadUntilFullOrEnd(first.size() + second.size(), [fd, offset, first,
                                                           second](std::size_t size) {
    // What is left of both buffers: the rest of first, if any, and the rest of second.
    std::array<struct iovec, 2> rest{};
    std::size_t parts = 0;
    if (size < first.size()) {
      rest[parts++] = {first.data() + size, first.size() - size};
    }
    const std::size_t into_second = size < first.size() ? 0 : size - first.size();
    rest[parts++] = {second.data() + into_second, second.size() - into_second};
    return ::preadv(fd, rest.data(), static_cast<int>(parts), offset + static_cast<off_t>(size));
  });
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
