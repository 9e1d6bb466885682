/*
 * Gives the plain buffered-stream baselines: a whole file read with one fread, a write with one
 * fwrite plus an optional flush and fsync, and the replace sequence of writing a temporary,
 * renaming it and syncing the folder. PlainReplace builds on PlainWrite with kSyncFile, so the
 * temporary's bytes reach the disk before the rename makes them visible under path.
 */
#include "bench/plain_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bench {

std::size_t PlainRead(const std::filesystem::path& path, std::span<std::uint8_t> buffer) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return 0;
  }
  // A file shorter than buffer, or a read error, shows up only as a smaller count.
  const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
  std::fclose(file);
  return got;
}

bool PlainWrite(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                Durability durability) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (durability == Durability::kSyncFile) {
    // The flush and fsync are evaluated before written, so they still run when fwrite fell short,
    // and the result stays false.
    written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && written;
  }
  // fclose comes first so the stream is always closed.
  return std::fclose(file) == 0 && written;
}

bool PlainReplace(const std::filesystem::path& path, const std::filesystem::path& temporary,
                  std::span<const std::uint8_t> bytes) {
  if (!PlainWrite(temporary, bytes, Durability::kSyncFile) ||
      std::rename(temporary.c_str(), path.c_str()) != 0) {
    return false;
  }
  // The rename is durable only once the folder's entry is synced; a false from here on leaves path
  // already replaced.
  const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    return false;
  }
  const bool synced = ::fsync(folder) == 0;
  // close is evaluated first, so the descriptor is released even when fsync failed.
  return ::close(folder) == 0 && synced;
}

}  // namespace bench
