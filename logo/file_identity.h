// FileIdentity: what a file was when the program read or wrote it, so that a later look can
// tell whether another program has changed it since.
//
// Device, inode, size and modification time (to the nanosecond) change with nearly every
// write, but not with all: the kernel takes file times from a clock that advances in ticks of
// a few milliseconds, and a program that rewrites a file in place at the same size keeps its
// inode. A checksum of the whole contents (contents_checksum.h) closes that gap.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace logo {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_seconds = 0;
  std::int64_t modified_nanoseconds = 0;
  // Nothing when it was not taken (a load only to read): such an identity is never that of
  // a file a save finds, so a save after it asks.
  std::optional<std::uint64_t> checksum;

  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file status describes, whose whole contents have the given checksum
// (nothing when it was not taken).
FileIdentity IdentityOf(const struct stat& status, std::optional<std::uint64_t> checksum);

}  // namespace logo
