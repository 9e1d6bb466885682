// Replacing a file's contents safely: the new contents go to a temporary file in the same
// folder, which is flushed to the disk and then renamed over the old file in one step. Until
// that rename the old file is untouched, so a failure (a full disk, an I/O error, the program
// killed) leaves it exactly as it was and no temporary file behind.
//
// A path that is a symbolic link has the file it points to replaced; the link stays. The
// replaced file keeps its permission bits (and, where allowed, its owner); a new file gets
// the bits a newly created file would get (0666 less the umask).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace logo {

enum class ReplaceFileResult {
  kReplaced,
  // Nothing was written: the path names something other than a file, or no temporary file
  // can be made in its folder (a read-only or missing folder, no permission).
  kCouldNotCreate,
  // The temporary file was made but writing, flushing or renaming it failed; it is removed
  // and the old file is as it was.
  kCouldNotWrite,
};

ReplaceFileResult ReplaceFileContents(const std::string& path,
                                      std::span<const std::uint8_t> contents);

// The same for contents made piece by piece, so that a large file need not be held whole:
// produce is given a write function that takes the next piece and returns false once writing
// failed; produce returns whether all of the contents were made and written. When it returns
// false the old file is kept, as for any failure to write (kCouldNotWrite).
using WritePiece = std::function<bool(std::span<const std::uint8_t>)>;
ReplaceFileResult ReplaceFileContentsWith(const std::string& path,
                                          const std::function<bool(const WritePiece&)>& produce);

}  // namespace logo
