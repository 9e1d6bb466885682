// Thin wrappers over the POSIX file calls the program makes: a file descriptor that closes
// itself, the one way a file is opened for reading, and reads and writes that carry on after a
// signal interrupts them (EINTR) and after short transfers, so that callers see only "all of
// it" or "failed".
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
  // Gives the descriptor up without closing it (to a C stream that closes it from then on).
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

enum class OpenResult {
  kOpened,
  // The open, or the fstat of what it opened, failed: error_number says why.
  kCouldNotOpen,
  // What opened is a folder, a FIFO, a device or a socket: no file to read.
  kNotRegularFile,
};

// A file opened for reading. file is open only when result is kOpened; status is the fstat of
// what was opened whenever the open succeeded; error_number is the system's errno for
// kCouldNotOpen and 0 otherwise.
struct FileForReading {
  OpenResult result = OpenResult::kCouldNotOpen;
  FileDescriptor file;
  struct stat status {};
  int error_number = 0;
};

// Opens path (following symbolic links) for reading. The open does not block, so that a FIFO
// in a file's place cannot hold the program until some writer comes; a regular file reads the
// same either way. What opened is judged by fstat, so that nothing can take the file's place
// between a check and the open: only a regular file is kept open.
FileForReading OpenForReading(const std::string& path);

// Reads from fd at offset into buffer until it is full or the file ends: the number of bytes
// read, or nothing on a read error. An offset past the end reads nothing.
std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> buffer);

// ReadUpTo into two buffers in one call where the system allows: the file's bytes from offset
// fill first, then second. The number of bytes read into both, or nothing on a read error.
std::optional<std::size_t> ReadUpTo(int fd, off_t offset, std::span<std::uint8_t> first,
                                    std::span<std::uint8_t> second);

// Writes all of bytes to fd at offset; false on any error (a full disk, a file-size limit, an
// I/O error) or when the system writes nothing.
bool WriteAllAt(int fd, off_t offset, std::span<const std::uint8_t> bytes);

}  // namespace logo
