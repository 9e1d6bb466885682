// Replacing a file's contents without losing what the file is.
//
// The old file is read whole and handed to the caller's check, which may stop the write.
// When a replacement keeps everything (one name, an owner and group the new file can carry,
// no extended attributes, a folder that takes a new file), the new contents go to a temporary
// file beside it, which is flushed to the disk and renamed over the old file in one step,
// once the check has said yes: until then the old file is untouched, so any failure leaves it
// exactly as it was.
// Otherwise the new contents are written into the existing file (in_place_file_writer.h),
// which keeps every name, the owner, the group and the attributes; a failure there is undone
// by writing the old contents back.
//
// A path that is a symbolic link has the file it points to replaced; the link stays. The
// file keeps its permission bits (and owner and group); a new file gets the bits a newly
// created file would get (0666 less the umask).
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "logo/file_identity.h"

namespace logo {

enum class ReplaceFileResult {
  kReplaced,
  // Nothing was written: the path names something other than a file, a file its user may
  // not open for writing, or no file and a folder where none can be made.
  kCouldNotCreate,
  // Reading the old file, or writing, flushing or renaming the new contents failed; the old
  // file is as it was and no temporary file is left.
  kCouldNotWrite,
  // Writing in place failed part-way and writing the old contents back failed too: the file
  // may hold neither.
  kDamaged,
  // The caller's check refused the old file; nothing was written.
  kDeclined,
};

struct ReplaceFileOutcome {
  ReplaceFileResult result = ReplaceFileResult::kCouldNotCreate;
  // What the file is after a replacement: its identity with the checksum of contents.
  FileIdentity written;
  // After a failure, the system's errno of the call that failed, where one is known; 0
  // otherwise (a path that names no file, a check that declined).
  int error_number = 0;
};

// Asked once the old file was read, with its identity and its contents, or nullptr (and no
// contents) when there is none yet; false leaves everything as it is.
using ReplaceCheck =
    std::function<bool(const FileIdentity* old_file, std::span<const std::uint8_t> old_contents)>;

// Told while the new contents are written to the temporary file, for a progress line: the
// bytes written so far and all of them. A write into the old file itself, which is rare,
// tells nothing.
using WriteProgress = std::function<void(std::size_t bytes_written, std::size_t total)>;

// A replacement writes the new contents into their temporary file only once the old file
// has been read and may_replace has said yes, so that whatever may_replace writes first (a
// copy of the old file) finds the disk as it was. Given write_early_if, a replacement of a
// file whose status is that identity's in all but the checksum (a file most likely as the
// caller last knew it, which the check will most likely let go) writes them before the old
// file is read and checked instead, so that the disk takes them meanwhile; only the rename
// waits for the check. What the caller is told, and in which order, is the same either way.
ReplaceFileOutcome ReplaceFileContents(const std::string& path,
                                       std::span<const std::uint8_t> contents,
                                       const ReplaceCheck& may_replace = {},
                                       const WriteProgress& progress = {},
                                       const FileIdentity* write_early_if = nullptr);

// For a file the program makes whole and that is too large to hold at once (a sheet of every
// picture), never for the database: the contents are made piece by piece into a temporary
// file beside path, which is renamed over the old file, so the old file is kept on every
// failure. produce is given a write function that takes the next piece and returns false once
// writing failed; produce returns whether all of the contents were made and written
// (kCouldNotWrite when not). A file whose owner and group a new file cannot carry is refused
// (kCouldNotCreate) rather than given away.
using WritePiece = std::function<bool(std::span<const std::uint8_t>)>;
// The outcome carries the errno of the call that failed, where one is known.
ReplaceFileOutcome ReplaceFileContentsWith(const std::string& path,
                                           const std::function<bool(const WritePiece&)>& produce);

// For a copy kept beside a file (a database's DB.bak): contents as a new file, never written
// into what stands at path. They go to a temporary file in path's folder, which gets like's
// permission bits and, where the user may give it, like's group; it is flushed and renamed
// over path. Whatever is at path is replaced as a name: a symbolic link there is replaced by
// the copy, its target untouched; another name of the same file keeps the old contents. On
// failure nothing at path has changed and no temporary file is left.
// The outcome carries the errno of the call that failed.
ReplaceFileOutcome WriteNewFileOver(const std::string& path, std::span<const std::uint8_t> contents,
                                    const struct stat& like);

// For a file that must not exist yet (a new database): contents are written whole into a
// temporary file beside path, flushed, and only then given the name path, in one step that
// fails when anything stands there (a file, a link, a folder): nobody ever sees the file half
// written, and nothing is replaced. The file gets the bits a newly created file would get
// (0666 less the umask).
enum class CreateFileResult { kCreated, kExists, kCouldNotCreate, kCouldNotWrite };
struct CreateFileOutcome {
  CreateFileResult result = CreateFileResult::kCouldNotCreate;
  // After kCouldNotCreate or kCouldNotWrite, the system's errno of the call that failed,
  // where one is known; 0 otherwise.
  int error_number = 0;
};
CreateFileOutcome CreateFileWhole(const std::string& path, std::span<const std::uint8_t> contents);

}  // namespace logo
