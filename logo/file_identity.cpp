#include "logo/file_identity.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace logo {

std::uint32_t ContinueChecksum(std::uint32_t checksum, std::span<const std::uint8_t> contents) {
  uLong crc = checksum;
  // zlib takes lengths in 32 bits: a larger span goes in pieces.
  while (!contents.empty()) {
    const std::size_t piece =
        std::min<std::size_t>(contents.size(), std::numeric_limits<uInt>::max());
    crc = ::crc32(crc, contents.data(), static_cast<uInt>(piece));
    contents = contents.subspan(piece);
  }
  return static_cast<std::uint32_t>(crc);
}

FileIdentity IdentityOf(const struct stat& status, std::optional<std::uint32_t> checksum) {
  return FileIdentity{.device = status.st_dev,
                      .inode = status.st_ino,
                      .size = status.st_size,
                      .modified_seconds = status.st_mtim.tv_sec,
                      .modified_nanoseconds = status.st_mtim.tv_nsec,
                      .checksum = checksum};
}

}  // namespace logo
