#include "logo/replacing_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "logo/contents_checksum.h"
#include "logo/in_place_file_writer.h"
#include "logo/posix_file.h"

namespace logo {
namespace {

ReplaceFileOutcome Outcome(ReplaceFileResult result, const FileIdentity& written = {}) {
  return {.result = result, .written = written};
}

// A failure of the call that has just set errno.
ReplaceFileOutcome FailedCall(ReplaceFileResult result, int error_number) {
  return {.result = result, .written = {}, .error_number = error_number};
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the new file is
// in place by then either way, so this is done as well as the system allows.
void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) {
    ::fsync(fd.Get());
  }
}

// Where the chain of symbolic links at path ends, as an absolute path; path itself when it is
// no link. The end need not exist: a link naming a file not yet there leads to where that
// file is to be made, never back to the link. Nothing for a chain that does not end.
std::optional<std::filesystem::path> FileBehindLinks(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as many as the system follows in one path
  std::error_code error;
  std::filesystem::path at = std::filesystem::absolute(path, error);
  for (int links = 0; !error; ++links) {
    const std::filesystem::file_status status = std::filesystem::symlink_status(at, error);
    if (status.type() == std::filesystem::file_type::not_found) {
      return at;
    }
    if (error || links > kMaxLinks) {
      return std::nullopt;
    }
    if (!std::filesystem::is_symlink(status)) {
      return at;
    }
    // A relative link counts from its own folder; an absolute one replaces the whole path.
    at = at.parent_path() / std::filesystem::read_symlink(at, error);
  }
  return std::nullopt;
}

// Whether two identities agree in all that a file's status tells, the checksum aside.
bool SameStatus(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified_seconds == b.modified_seconds &&
         a.modified_nanoseconds == b.modified_nanoseconds;
}

// Bytes that are read into memory before anything looks at them: a vector of them is not
// cleared first, which for a large file would be one more pass over all of its bytes.
struct UnsetByte {
  std::uint8_t value;
  UnsetByte() {}  // leaves value unset: the read sets it
};
static_assert(sizeof(UnsetByte) == 1);

// The file as it is before the write: its status and whole contents.
struct OldFile {
  FileDescriptor fd;
  struct stat status {};
  std::vector<UnsetByte> buffer;
  std::size_t size = 0;

  [[nodiscard]] std::span<const std::uint8_t> Contents() const {
    return {reinterpret_cast<const std::uint8_t*>(buffer.data()), size};
  }
};

// Reads all of the old file from the start, whatever its size says, since the file may be
// growing; each piece joins the checksum while it is still in the cache. False on a read
// error or when the memory is not there.
bool ReadWhole(OldFile& old_file, ContentsChecksum& checksum) {
  constexpr std::size_t kPiece = 256 * 1024;
  try {
    old_file.buffer.resize(static_cast<std::size_t>(old_file.status.st_size) + 1);
    while (true) {
      const std::size_t room = old_file.buffer.size() - old_file.size;
      const std::span<std::uint8_t> piece(
          reinterpret_cast<std::uint8_t*>(old_file.buffer.data()) + old_file.size,
          std::min(room, kPiece));
      const std::optional<std::size_t> got =
          ReadUpTo(old_file.fd.Get(), static_cast<off_t>(old_file.size), piece);
      if (!got) {
        return false;
      }
      checksum.Add(piece.first(*got));
      old_file.size += *got;
      if (*got < piece.size()) {
        return true;
      }
      if (old_file.size == old_file.buffer.size()) {
        old_file.buffer.resize(old_file.size + kPiece);
      }
    }
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    return false;
  }
}

// Extended attributes a new file would not carry: the user's own, ACLs and the like. Labels
// the system puts on every new file ("security.") come with the new file anyway.
bool HasAttributesToKeep(int fd) {
  const ssize_t size = ::flistxattr(fd, nullptr, 0);
  if (size <= 0) {
    return false;
  }
  std::vector<char> names(static_cast<std::size_t>(size));
  const ssize_t got = ::flistxattr(fd, names.data(), names.size());
  if (got < 0) {
    return true;  // they changed under us: keep whatever is there
  }
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    const std::string_view name(names.data() + at);
    if (!name.starts_with("security.")) {
      return true;
    }
    at += name.size() + 1;
  }
  return false;
}

// A new, empty file with an unpredictable hidden name beside target (made unique by
// mkostemp), open for writing; its path is left in temporary.
FileDescriptor MakeTemporaryBeside(const std::filesystem::path& target, std::string& temporary) {
  // The file's own name is cut so that the temporary name stays within a file system's 255
  // bytes however long the file's name is. Built by appending: GCC 12 warns falsely
  // (-Wrestrict) about "." + string at -O3.
  constexpr std::size_t kMaxNameInTemporary = 200;
  std::string temporary_name = ".";
  temporary_name += target.filename().string().substr(0, kMaxNameInTemporary);
  temporary_name += ".XXXXXX";
  temporary = (target.parent_path() / temporary_name).string();
  return FileDescriptor(::mkostemp(temporary.data(), O_CLOEXEC));
}

// A temporary file beside the file it is to replace, made, written and then renamed over it;
// until then the old file is untouched. One that is not renamed is removed again.
class Replacement {
 public:
  enum class Begun {
    kMade,
    // No temporary file can be made beside an existing file, or it cannot carry the old
    // file's owner and group: nothing was changed, and the caller writes in place.
    kWouldLoseSomething,
    // error_number says why.
    kFailed,
  };

  Replacement() = default;
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement() { Remove(); }

  // Makes the temporary file beside target, with old_status's permission bits, owner and
  // group, or the bits a newly created file gets when old_status is nullptr.
  Begun Begin(const std::filesystem::path& target, const struct stat* old_status) {
    target_ = target;
    fd_ = MakeTemporaryBeside(target, temporary_);
    if (!fd_.IsOpen()) {
      error_number_ = errno;
      temporary_.clear();
      return old_status == nullptr ? Begun::kFailed : Begun::kWouldLoseSomething;
    }
    mode_ = 0666 & ~CurrentUmask();
    if (old_status != nullptr) {
      mode_ = old_status->st_mode & 07777;
      // Only root may give a file away, and others only to a group they belong to; what the
      // new file ends up with shows whether it could.
      [[maybe_unused]] const int ignored =
          ::fchown(fd_.Get(), old_status->st_uid, old_status->st_gid);
      struct stat made {};
      if (::fstat(fd_.Get(), &made) != 0 || made.st_uid != old_status->st_uid ||
          made.st_gid != old_status->st_gid) {
        Remove();
        return Begun::kWouldLoseSomething;
      }
    }
    return Begun::kMade;
  }

  // Writes the contents produce makes into the temporary file. False, with error_number,
  // when that failed.
  bool Write(const std::function<bool(const WritePiece&)>& produce) {
    off_t written_up_to = 0;
    const WritePiece write = [this, &written_up_to](std::span<const std::uint8_t> piece) {
      if (!WriteAllAt(fd_.Get(), written_up_to, piece)) {
        return false;
      }
      written_up_to += static_cast<off_t>(piece.size());
      return true;
    };
    errno = 0;
    if (::fchmod(fd_.Get(), mode_) != 0 || !produce(write)) {
      error_number_ = errno;
      return false;
    }
    return true;
  }

  // Starts what Write wrote on its way to the disk, for a caller with other work before
  // Complete, which then overlaps with the disk's. Only a head start: the fsync in Complete
  // is what makes the contents durable, and a file system that cannot start early just does
  // all of it there.
  void StartToDisk() {
    [[maybe_unused]] const int started = ::sync_file_range(fd_.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
  }

  // Flushes the temporary file to the disk and renames it over the file it replaces, then
  // makes the rename durable. The outcome's identity has the given checksum of the contents.
  ReplaceFileOutcome Complete(std::optional<std::uint64_t> checksum) {
    struct stat written {};
    bool ok = ::fsync(fd_.Get()) == 0 && ::fstat(fd_.Get(), &written) == 0;
    int failure = ok ? 0 : errno;
    if (!fd_.Close() && ok) {
      ok = false;
      failure = errno;
    }
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) == 0) {
      temporary_.clear();
      SyncFolder(target_.parent_path());
      return Outcome(ReplaceFileResult::kReplaced, IdentityOf(written, checksum));
    }
    return FailedCall(ReplaceFileResult::kCouldNotWrite, ok ? errno : failure);
  }

  [[nodiscard]] int ErrorNumber() const { return error_number_; }

  // Removes the temporary file, if it is still there.
  void Remove() {
    if (!temporary_.empty()) {
      fd_.Close();
      ::unlink(temporary_.c_str());
      temporary_.clear();
    }
  }

 private:
  std::filesystem::path target_;
  std::string temporary_;  // empty once renamed or removed
  FileDescriptor fd_;
  mode_t mode_ = 0;
  int error_number_ = 0;
};

// The new contents in a temporary file beside target, renamed over it, all in one go. Nothing
// when a replacement would lose something and nothing was changed: the caller then writes in
// place.
//
// checksum gives the new contents' fingerprint once produce has written them.
std::optional<ReplaceFileOutcome> ReplaceByRename(
    const std::filesystem::path& target, const struct stat* old_status,
    const std::function<bool(const WritePiece&)>& produce,
    const std::function<std::optional<std::uint64_t>()>& checksum) {
  Replacement replacement;
  switch (replacement.Begin(target, old_status)) {
    case Replacement::Begun::kMade:
      break;
    case Replacement::Begun::kWouldLoseSomething:
      return std::nullopt;
    case Replacement::Begun::kFailed:
      return FailedCall(ReplaceFileResult::kCouldNotCreate, replacement.ErrorNumber());
  }
  if (!replacement.Write(produce)) {
    return FailedCall(ReplaceFileResult::kCouldNotWrite, replacement.ErrorNumber());
  }
  return replacement.Complete(checksum());
}

ReplaceFileOutcome WriteIntoOldFile(OldFile& old_file, std::span<const std::uint8_t> contents,
                                    std::uint64_t checksum) {
  switch (WriteInPlace(old_file.fd.Get(), old_file.Contents(), contents)) {
    case InPlaceWriteResult::kWritten:
      break;
    case InPlaceWriteResult::kKeptOldContents:
      return FailedCall(ReplaceFileResult::kCouldNotWrite, errno);
    case InPlaceWriteResult::kDamaged:
      return FailedCall(ReplaceFileResult::kDamaged, errno);
  }
  // The contents are on the disk by now; a close that fails changes nothing of them.
  struct stat written {};
  const bool known = ::fstat(old_file.fd.Get(), &written) == 0;
  old_file.fd.Close();
  // Without the new status the next comparison would see a change; zeros say just that.
  return Outcome(ReplaceFileResult::kReplaced,
                 known ? IdentityOf(written, checksum) : FileIdentity{});
}

}  // namespace

ReplaceFileOutcome ReplaceFileContents(const std::string& path,
                                       std::span<const std::uint8_t> contents,
                                       const ReplaceCheck& may_replace,
                                       const WriteProgress& progress,
                                       const FileIdentity* write_early_if) {
  if (path.empty()) {
    return Outcome(ReplaceFileResult::kCouldNotCreate);
  }
  // Through a symbolic link (or a chain of them) to the file itself, so that the link stays
  // and a temporary file lies beside the file it replaces, on the same file system.
  const std::optional<std::filesystem::path> target = FileBehindLinks(path);
  if (!target || !target->has_filename()) {
    return Outcome(ReplaceFileResult::kCouldNotCreate);
  }

  // Opened for writing, as the file is to be written, so that a file its user may not write
  // (a read-only backup) is refused here whichever way it would be replaced. Without
  // O_NONBLOCK a FIFO at the path would block the open until some reader came.
  OldFile old_file;
  old_file.fd = FileDescriptor(::open(target->c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
  const bool exists = old_file.fd.IsOpen();
  if (!exists && errno != ENOENT) {
    return FailedCall(ReplaceFileResult::kCouldNotCreate, errno);
  }
  if (exists) {
    if (::fstat(old_file.fd.Get(), &old_file.status) != 0) {
      return FailedCall(ReplaceFileResult::kCouldNotWrite, errno);
    }
    if (!S_ISREG(old_file.status.st_mode)) {
      return Outcome(ReplaceFileResult::kCouldNotCreate);
    }
  }

  // The new file's fingerprint is taken a piece at a time as it is written, while each piece
  // is in the cache for the write. Whoever follows the write is told after each piece how far
  // it has come.
  ContentsChecksum new_checksum;
  const auto write_fingerprinted = [contents, &new_checksum, &progress](const WritePiece& write) {
    constexpr std::size_t kPiece = 256 * 1024;
    for (std::size_t at = 0; at < contents.size(); at += kPiece) {
      const std::span<const std::uint8_t> piece =
          contents.subspan(at, std::min(kPiece, contents.size() - at));
      new_checksum.Add(piece);
      if (!write(piece)) {
        return false;
      }
      if (progress) {
        progress(at + piece.size(), contents.size());
      }
    }
    return true;
  };
  if (!exists) {
    if (may_replace && !may_replace(nullptr, {})) {
      return Outcome(ReplaceFileResult::kDeclined);
    }
    return *ReplaceByRename(*target, nullptr, write_fingerprinted,
                            [&new_checksum] { return new_checksum.Value(); });
  }

  // Another name would keep the old contents, and attributes would be lost with the old
  // inode: the contents are then written into the old file, once it has been checked.
  // Otherwise they go to a temporary file beside it, which stays unseen until the check has
  // said yes; for a file that looks as the caller knew it, they are written there before the
  // old file is read and checked, so that the disk takes them meanwhile. That write's failure
  // is told only after the check, where it would have come, and its temporary file is gone by
  // then.
  Replacement replacement;
  bool by_rename = old_file.status.st_nlink == 1 && !HasAttributesToKeep(old_file.fd.Get());
  std::optional<int> write_failure;
  const auto write_beside = [&] {
    switch (replacement.Begin(*target, &old_file.status)) {
      case Replacement::Begun::kMade:
        if (!replacement.Write(write_fingerprinted)) {
          write_failure = replacement.ErrorNumber();
          replacement.Remove();
        }
        break;
      case Replacement::Begun::kWouldLoseSomething:
        by_rename = false;
        break;
      case Replacement::Begun::kFailed:  // only where there is no old file
        write_failure = replacement.ErrorNumber();
        break;
    }
  };
  const bool written_early = by_rename && write_early_if != nullptr &&
                             SameStatus(IdentityOf(old_file.status, std::nullopt), *write_early_if);
  if (written_early) {
    write_beside();
    if (by_rename && !write_failure) {
      replacement.StartToDisk();
    }
  }

  ContentsChecksum old_checksum;
  if (!ReadWhole(old_file, old_checksum)) {
    return FailedCall(ReplaceFileResult::kCouldNotWrite, errno);
  }
  const FileIdentity old_identity = IdentityOf(old_file.status, old_checksum.Value());
  // A declined replacement's temporary file goes with it.
  if (may_replace && !may_replace(&old_identity, old_file.Contents())) {
    return Outcome(ReplaceFileResult::kDeclined);
  }
  if (by_rename && !written_early) {
    write_beside();
  }
  if (write_failure) {
    return FailedCall(ReplaceFileResult::kCouldNotWrite, *write_failure);
  }
  if (by_rename) {
    return replacement.Complete(new_checksum.Value());
  }
  return WriteIntoOldFile(old_file, contents, ChecksumOf(contents));
}

ReplaceFileOutcome ReplaceFileContentsWith(const std::string& path,
                                           const std::function<bool(const WritePiece&)>& produce) {
  if (path.empty()) {
    return Outcome(ReplaceFileResult::kCouldNotCreate);
  }
  const std::optional<std::filesystem::path> target = FileBehindLinks(path);
  if (!target || !target->has_filename()) {
    return Outcome(ReplaceFileResult::kCouldNotCreate);
  }
  struct stat old_status {};
  const bool exists = ::stat(target->c_str(), &old_status) == 0;
  if (!exists && errno != ENOENT) {
    return FailedCall(ReplaceFileResult::kCouldNotCreate, errno);
  }
  // The rename needs only the folder's permission; a file its user may not write is refused
  // as it would be by opening it for writing.
  if (exists && S_ISDIR(old_status.st_mode)) {
    return FailedCall(ReplaceFileResult::kCouldNotCreate, EISDIR);
  }
  if (exists && !S_ISREG(old_status.st_mode)) {
    return Outcome(ReplaceFileResult::kCouldNotCreate);
  }
  if (exists && ::access(target->c_str(), W_OK) != 0) {
    return FailedCall(ReplaceFileResult::kCouldNotCreate, errno);
  }
  // The file's identity is not kept for a file made piece by piece: no checksum is needed.
  std::optional<ReplaceFileOutcome> outcome =
      ReplaceByRename(*target, exists ? &old_status : nullptr, produce,
                      [] { return std::optional<std::uint64_t>(0); });
  return outcome ? std::move(*outcome) : Outcome(ReplaceFileResult::kCouldNotCreate);
}

ReplaceFileOutcome WriteNewFileOver(const std::string& path, std::span<const std::uint8_t> contents,
                                    const struct stat& like) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::absolute(path, error);
  if (error || !target.has_filename()) {
    return FailedCall(ReplaceFileResult::kCouldNotCreate, error.value());
  }
  std::string temporary;
  FileDescriptor fd = MakeTemporaryBeside(target, temporary);
  if (!fd.IsOpen()) {
    return FailedCall(ReplaceFileResult::kCouldNotCreate, errno);
  }
  // The group first: changing it may clear bits that the mode then sets. Only a group the user
  // belongs to can be given; otherwise the copy keeps the user's, and the mode still keeps
  // others out where the original does. Set-id bits are no business of a copy.
  [[maybe_unused]] const int ignored = ::fchown(fd.Get(), static_cast<uid_t>(-1), like.st_gid);
  errno = 0;
  bool ok = ::fchmod(fd.Get(), like.st_mode & 0777) == 0 && WriteAllAt(fd.Get(), 0, contents) &&
            ::fsync(fd.Get()) == 0;
  int failure = errno;
  if (!fd.Close() && ok) {
    ok = false;
    failure = errno;
  }
  // rename replaces whatever name stands at path, a symbolic link too, and never writes
  // through it.
  if (ok) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) {
      SyncFolder(target.parent_path());
      return {.result = ReplaceFileResult::kReplaced, .written = {}, .error_number = 0};
    }
    failure = errno;
  }
  ::unlink(temporary.c_str());
  return FailedCall(ReplaceFileResult::kCouldNotWrite, failure);
}

CreateFileOutcome CreateFileWhole(const std::string& path, std::span<const std::uint8_t> contents) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::absolute(path, error);
  if (error || !target.has_filename()) {
    return {CreateFileResult::kCouldNotCreate, error.value()};
  }
  std::string temporary;
  FileDescriptor fd = MakeTemporaryBeside(target, temporary);
  if (!fd.IsOpen()) {
    return {CreateFileResult::kCouldNotCreate, errno};
  }
  errno = 0;
  bool ok = ::fchmod(fd.Get(), 0666 & ~CurrentUmask()) == 0 && WriteAllAt(fd.Get(), 0, contents) &&
            ::fsync(fd.Get()) == 0;
  int failure = errno;
  if (!fd.Close() && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return {CreateFileResult::kCouldNotWrite, failure};
  }
  const bool renamed =
      ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
  int named = renamed ? 0 : -1;
  if (!renamed && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without that kind of rename: a second name is just as exclusive.
    named = ::link(temporary.c_str(), target.c_str());
  }
  const int why = errno;
  if (!renamed) {
    ::unlink(temporary.c_str());
  }
  if (named != 0) {
    return why == EEXIST ? CreateFileOutcome{CreateFileResult::kExists}
                         : CreateFileOutcome{CreateFileResult::kCouldNotWrite, why};
  }
  SyncFolder(target.parent_path());
  return {CreateFileResult::kCreated};
}

}  // namespace logo
