// Writing new contents into an existing file, for when replacing it would lose something
// (another hard link, an owner the writer cannot give a new file, a folder that takes no new
// file).
//
// The room is reserved first (posix_fallocate) where the new contents are longer, so that a
// full disk fails before any byte changes; then the contents are written, the file is cut to
// their length and flushed. When any of that fails after the first byte may have changed, the
// old contents are written back the same way. What this cannot guard against is the process
// or the machine stopping in the middle: the file may then hold part of each.
#pragma once

#include <cstdint>
#include <span>

namespace logo {

enum class InPlaceWriteResult {
  kWritten,
  // The write failed and the file holds its old contents again (or never lost them).
  kKeptOldContents,
  // The write failed and so did writing the old contents back.
  kDamaged,
};

// fd is open for reading and writing on the file that now holds old_contents.
InPlaceWriteResult WriteInPlace(int fd, std::span<const std::uint8_t> old_contents,
                                std::span<const std::uint8_t> contents);

}  // namespace logo
