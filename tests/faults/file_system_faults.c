// Written in C: the functions replaced here are C functions, and their C++ declarations carry
// exception specifications that differ from one function to the next.
#define _GNU_SOURCE
#include "tests/faults/file_system_faults.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

// The gate every wrapper tests first: while it is zero no call is counted, none fails and no
// descriptor's path is looked up in /proc.
static int armed;
// When nonzero, the nth counted call and every counted call after it fail, instead of the nth
// alone.
static int lasting_fault;
// NULL means every call counts. It is borrowed rather than copied, so the caller's string must
// outlive the armed period.
static const char* only_suffix;
// Counts only the calls that passed the path or descriptor filter, starting from zero at each
// arming.
static long counted;
// Compared with a count that starts at 1. An nth of 0 without lasting never fails anything; with
// lasting, it fails every counted call, since counted > 0 from the first.
static long fail_at;
// Points at the string literal that FAIL_WITH makes from the wrapper's name, so it stays valid
// after disarming.
static const char* failed_call;

// Arms first and sets the suffix afterwards, because ArmFileSystemFault clears only_suffix; the
// other order would leave the filter off.
void ArmFileSystemFaultOn(const char* name_suffix, long nth, int lasting) {
  ArmFileSystemFault(nth, lasting);
  only_suffix = name_suffix;
}

// Resets the count and the recorded failure too, so each arming starts a fresh experiment.
void ArmFileSystemFault(long nth, int lasting) {
  only_suffix = NULL;
  counted = 0;
  fail_at = nth;
  lasting_fault = lasting;
  failed_call = NULL;
  armed = 1;
}

// Leaves failed_call alone, so FailedFileSystemCall still answers after disarming.
long DisarmFileSystemFault(void) {
  armed = 0;
  only_suffix = NULL;
  return counted;
}

const char* FailedFileSystemCall(void) {
  return failed_call;
}

// Counts a call while armed; true when it is the one (or one of those) to fail.
static int ShouldFail(const char* name) {
  if (!armed) {
    return 0;
  }
  // Incremented before the comparison, so the first counted call is number 1. With nth 3, calls 1
  // and 2 pass and 3 fails; without lasting 4 passes, with lasting 4, 5 and the rest fail.
  ++counted;
  if (counted == fail_at || (lasting_fault && counted > fail_at)) {
    // Only the first failure is named; later ones under a lasting fault leave it unchanged.
    if (failed_call == NULL) {
      failed_call = name;
    }
    return 1;
  }
  return 0;
}

// Reached only when only_suffix is non-NULL. For path "/tmp/a.db" and suffix "a.db", the lengths
// are 9 and 4, so it compares from offset 5. The length test stops the pointer from going before
// the path's start when the suffix is longer.
static int EndsWithSuffix(const char* path) {
  if (path == NULL) {
    return 0;
  }
  const size_t length = strlen(path);
  const size_t suffix_length = strlen(only_suffix);
  return length >= suffix_length && strcmp(path + length - suffix_length, only_suffix) == 0;
}

// Declared ahead so ConcernsDescriptor can reach the C library's readlink directly; going through
// the readlink wrapper would count the lookup itself as a call and could make it fail.
static ssize_t RealReadlink(const char* path, char* buffer, size_t size);

// Whether a call on path counts: always, unless only one file's calls do.
static int Concerns(const char* path) {
  return only_suffix == NULL || EndsWithSuffix(path);
}

// Whether a call on fd counts: the file the descriptor is open on decides.
static int ConcernsDescriptor(int fd) {
  // Without a filter no lookup is needed, which also keeps /proc out of the unfiltered case.
  if (only_suffix == NULL) {
    return 1;
  }
  char link[64];
  char target[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  // readlink writes no terminating zero, so one byte is kept back for it. A descriptor that isn't
  // open makes the lookup fail, and such a call is not counted.
  const ssize_t length = RealReadlink(link, target, sizeof target - 1);
  if (length < 0) {
    return 0;
  }
  target[length] = '\0';
  return EndsWithSuffix(target);
}

// The C library's own function of that name, looked up once. The address is stored through
// a void pointer, the form POSIX gives for dlsym's functions.
#define REAL(name)                                     \
  static __typeof__(&name) real_##name;                \
  if (real_##name == NULL) {                           \
    *(void**)(&real_##name) = dlsym(RTLD_NEXT, #name); \
  }

// armed is tested before concerns, so the filter, which may read a link in /proc, runs only while
// armed. ShouldFail comes last, so only calls that pass the filter advance the count. errno is set
// before the failing return.
#define FAIL_WITH(concerns, name, error, result)  \
  if (armed && (concerns) && ShouldFail(#name)) { \
    errno = error;                                \
    return result;                                \
  }

// open and openat take a mode only when they may create a file.
static mode_t ModeFrom(int flags, va_list arguments) {
  // Reading a variadic argument the caller never passed is undefined, so the mode is read only
  // when O_CREAT is set or all __O_TMPFILE bits are; otherwise 0 is forwarded.
  return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

// The optional mode must be taken out of the va_list before forwarding, because a variadic call
// can't be passed on as it stands; the real function always receives three arguments.
#define OPEN(name)                                  \
  int name(const char* path, int flags, ...) {      \
    va_list arguments;                              \
    va_start(arguments, flags);                     \
    const mode_t mode = ModeFrom(flags, arguments); \
    va_end(arguments);                              \
    REAL(name)                                      \
    FAIL_WITH(Concerns(path), name, EIO, -1)        \
    return real_##name(path, flags, mode);          \
  }
// Both names are defined, because code built for 64-bit file offsets calls the 64 variants
// instead.
OPEN(open)
OPEN(open64)

#define OPENAT(name)                                       \
  int name(int folder, const char* path, int flags, ...) { \
    va_list arguments;                                     \
    va_start(arguments, flags);                            \
    const mode_t mode = ModeFrom(flags, arguments);        \
    va_end(arguments);                                     \
    REAL(name)                                             \
    FAIL_WITH(Concerns(path), name, EIO, -1)               \
    return real_##name(folder, path, flags, mode);         \
  }
OPENAT(openat)
OPENAT(openat64)

#define FOPEN(name)                                \
  FILE* name(const char* path, const char* mode) { \
    REAL(name)                                     \
    FAIL_WITH(Concerns(path), name, EIO, NULL)     \
    return real_##name(path, mode);                \
  }
FOPEN(fopen)
FOPEN(fopen64)

FILE* fdopen(int fd, const char* mode) {
  REAL(fdopen)
  FAIL_WITH(ConcernsDescriptor(fd), fdopen, EIO, NULL)
  return real_fdopen(fd, mode);
}

// The filter tests the template as the caller wrote it, before the C library replaces its X's, so
// a suffix must match the template's text.
#define MKOSTEMP(name)                          \
  int name(char* pattern, int flags) {          \
    REAL(name)                                  \
    FAIL_WITH(Concerns(pattern), name, EIO, -1) \
    return real_##name(pattern, flags);         \
  }
MKOSTEMP(mkostemp)
MKOSTEMP(mkostemp64)

ssize_t read(int fd, void* buffer, size_t size) {
  // Reads fail with EIO, as from an unreadable sector.
  REAL(read)
  FAIL_WITH(ConcernsDescriptor(fd), read, EIO, -1)
  return real_read(fd, buffer, size);
}

#define PREAD(name)                                               \
  ssize_t name(int fd, void* buffer, size_t size, off_t offset) { \
    REAL(name)                                                    \
    FAIL_WITH(ConcernsDescriptor(fd), name, EIO, -1)              \
    return real_##name(fd, buffer, size, offset);                 \
  }
PREAD(pread)
PREAD(pread64)

#define PREADV(name)                                                           \
  ssize_t name(int fd, const struct iovec* buffers, int count, off_t offset) { \
    REAL(name)                                                                 \
    FAIL_WITH(ConcernsDescriptor(fd), name, EIO, -1)                           \
    return real_##name(fd, buffers, count, offset);                            \
  }
PREADV(preadv)
PREADV(preadv64)

ssize_t write(int fd, const void* buffer, size_t size) {
  // Writes fail with ENOSPC, as on a full disk, rather than EIO.
  REAL(write)
  FAIL_WITH(ConcernsDescriptor(fd), write, ENOSPC, -1)
  return real_write(fd, buffer, size);
}

#define PWRITE(name)                                                    \
  ssize_t name(int fd, const void* buffer, size_t size, off_t offset) { \
    REAL(name)                                                          \
    FAIL_WITH(ConcernsDescriptor(fd), name, ENOSPC, -1)                 \
    return real_##name(fd, buffer, size, offset);                       \
  }
PWRITE(pwrite)
PWRITE(pwrite64)

int fsync(int fd) {
  // A failed flush is reported as EIO, so the caller cannot rely on the data having reached the
  // disk.
  REAL(fsync)
  FAIL_WITH(ConcernsDescriptor(fd), fsync, EIO, -1)
  return real_fsync(fd);
}

int fdatasync(int fd) {
  REAL(fdatasync)
  FAIL_WITH(ConcernsDescriptor(fd), fdatasync, EIO, -1)
  return real_fdatasync(fd);
}

// Shortening or lengthening the file fails with EIO, leaving its size unchanged.
#define FTRUNCATE(name)                              \
  int name(int fd, off_t length) {                   \
    REAL(name)                                       \
    FAIL_WITH(ConcernsDescriptor(fd), name, EIO, -1) \
    return real_##name(fd, length);                  \
  }
FTRUNCATE(ftruncate)
FTRUNCATE(ftruncate64)

#define FALLOCATE(name)                                    \
  int name(int fd, int mode, off_t offset, off_t length) { \
    REAL(name)                                             \
    FAIL_WITH(ConcernsDescriptor(fd), name, ENOSPC, -1)    \
    return real_##name(fd, mode, offset, length);          \
  }
FALLOCATE(fallocate)
FALLOCATE(fallocate64)

// posix_fallocate returns its error instead of setting errno.
#define POSIX_FALLOCATE(name)                                   \
  int name(int fd, off_t offset, off_t length) {                \
    REAL(name)                                                  \
    if (armed && ConcernsDescriptor(fd) && ShouldFail(#name)) { \
      return ENOSPC;                                            \
    }                                                           \
    return real_##name(fd, offset, length);                     \
  }
POSIX_FALLOCATE(posix_fallocate)
POSIX_FALLOCATE(posix_fallocate64)

// The descriptor or stream is released even when closing it fails, as on Linux.
int close(int fd) {
  // The filter is decided before the real close, because afterwards /proc/self/fd holds no link
  // for fd and the call would never count.
  REAL(close)
  const int concerns = armed && ConcernsDescriptor(fd);
  // The real close always runs, so the descriptor is released even when the call then reports EIO.
  const int result = real_close(fd);
  FAIL_WITH(concerns, close, EIO, -1)
  return result;
}

// fileno is read before the real fclose, which releases the stream and its descriptor.
int fclose(FILE* stream) {
  REAL(fclose)
  const int concerns = armed && ConcernsDescriptor(fileno(stream));
  const int result = real_fclose(stream);
  FAIL_WITH(concerns, fclose, EIO, EOF)
  return result;
}

// The structure type is a parameter so the stat64 variants get their own wider structure.
#define STAT(name, status_type)                            \
  int name(const char* path, struct status_type* status) { \
    REAL(name)                                             \
    FAIL_WITH(Concerns(path), name, EIO, -1)               \
    return real_##name(path, status);                      \
  }
STAT(stat, stat)
STAT(stat64, stat64)
STAT(lstat, stat)
STAT(lstat64, stat64)

#define FSTAT(name, status_type)                     \
  int name(int fd, struct status_type* status) {     \
    REAL(name)                                       \
    FAIL_WITH(ConcernsDescriptor(fd), name, EIO, -1) \
    return real_##name(fd, status);                  \
  }
FSTAT(fstat, stat)
FSTAT(fstat64, stat64)

int fchmod(int fd, mode_t mode) {
  REAL(fchmod)
  FAIL_WITH(ConcernsDescriptor(fd), fchmod, EIO, -1)
  return real_fchmod(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group) {
  REAL(fchown)
  FAIL_WITH(ConcernsDescriptor(fd), fchown, EIO, -1)
  return real_fchown(fd, owner, group);
}

ssize_t flistxattr(int fd, char* names, size_t size) {
  REAL(flistxattr)
  FAIL_WITH(ConcernsDescriptor(fd), flistxattr, EIO, -1)
  return real_flistxattr(fd, names, size);
}

// REAL declares its own static pointer here, separate from the one inside the readlink wrapper
// below, so each is looked up once on its own first use.
static ssize_t RealReadlink(const char* path, char* buffer, size_t size) {
  REAL(readlink)
  return real_readlink(path, buffer, size);
}

// Counts only readlink calls made by the program; the descriptor filter's own lookups go through
// RealReadlink and stay uncounted.
ssize_t readlink(const char* path, char* buffer, size_t size) {
  REAL(readlink)
  FAIL_WITH(Concerns(path), readlink, EIO, -1)
  return real_readlink(path, buffer, size);
}

// A rename counts when either name matches, so moving a temporary file onto the watched file
// counts as well.
int rename(const char* from, const char* to) {
  REAL(rename)
  FAIL_WITH(Concerns(from) || Concerns(to), rename, EIO, -1)
  return real_rename(from, to);
}

// Only the path texts are matched; the folder descriptors play no part, so a relative name is
// matched as written.
int renameat(int from_folder, const char* from, int to_folder, const char* to) {
  REAL(renameat)
  FAIL_WITH(Concerns(from) || Concerns(to), renameat, EIO, -1)
  return real_renameat(from_folder, from, to_folder, to);
}

// Removing a file fails with EIO, and the file is left in place.
int unlink(const char* path) {
  REAL(unlink)
  FAIL_WITH(Concerns(path), unlink, EIO, -1)
  return real_unlink(path);
}
