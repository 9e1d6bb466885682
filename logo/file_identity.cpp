/*
 * Copies the fields of a stat result, together with an optional contents checksum, into a
 * FileIdentity.
 */
#include "logo/file_identity.h"

namespace logo {

FileIdentity IdentityOf(const struct stat& status, std::optional<std::uint64_t> checksum) {
  // st_mtim gives the modification time down to the nanosecond.
  return FileIdentity{.device = status.st_dev,
                      .inode = status.st_ino,
                      .size = status.st_size,
                      .modified_seconds = status.st_mtim.tv_sec,
                      .modified_nanoseconds = status.st_mtim.tv_nsec,
                      .checksum = checksum};
}

}  // namespace logo
