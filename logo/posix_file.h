// Thin wrappers over the POSIX file calls the program makes: a file descriptor that closes
// itself, and reads and writes that carry on after a signal interrupts them (EINTR) and after
// short transfers, so that callers see only "all of it" or "failed".
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace logo {

// An open file descriptor, closed when it goes unless Close was called first.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();

  [[nodiscard]] int Get() const { return fd_; }
  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  // Closes now and says whether the close succeeded: on some file systems the last write
  // error is reported only here. The descriptor is released either way.
  bool Close();

 private:
  int fd_ = -1;
};

// Reads from fd at offset into buffer until it is full or the file ends: the number of bytes
// read, or nothing on a read error. An offset past the end reads nothing.
std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> buffer);

// Writes all of bytes to fd at offset; false on any error (a full disk, a file-size limit, an
// I/O error) or when the system writes nothing.
bool WriteAllAt(int fd, off_t offset, std::span<const std::uint8_t> bytes);

}  // namespace logo
