#include "logo/database_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace logo {
namespace {

using Clock = std::chrono::steady_clock;

LockAttempt Unlocked(LockResult result) {
  LockAttempt attempt;
  attempt.result = result;
  return attempt;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Try { kLocked, kHeldElsewhere, kReplaced, kNothingToLock };

// One attempt without waiting; on kLocked, file holds the lock of the file now at path.
Try TryLock(const std::string& path, LockMode mode, FileDescriptor& file) {
  // Read-only is enough for either kind of flock, so a file its user may only read still
  // locks (the save then refuses it in its own words). Without O_NONBLOCK a FIFO at the
  // path would block the open.
  file = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat held {};
  if (!file.IsOpen() || ::fstat(file.Get(), &held) != 0 || !S_ISREG(held.st_mode)) {
    return Try::kNothingToLock;
  }
  const int operation = (mode == LockMode::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int locked = 0;
  do {
    locked = ::flock(file.Get(), operation);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    return errno == EWOULDBLOCK ? Try::kHeldElsewhere : Try::kNothingToLock;
  }
  // A writer that held the lock may have renamed a new file over this one before letting
  // go: the lock is then on a file nobody will open again.
  struct stat at_path {};
  if (::stat(path.c_str(), &at_path) != 0 || !SameFile(held, at_path)) {
    return Try::kReplaced;
  }
  return Try::kLocked;
}

}  // namespace

LockAttempt LockDatabase(const std::string& path, LockMode mode, const LockWaiting& waiting) {
  // Short pauses first, so that the common short save of another command costs a waiter
  // little; longer ones later, so that a long wait does not keep the processor busy.
  constexpr auto kFirstPause = std::chrono::milliseconds(1);
  constexpr auto kLongestPause = std::chrono::milliseconds(20);
  constexpr auto kTellAfter = std::chrono::seconds(1);
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + waiting.longest;
  bool told = false;
  auto pause = std::chrono::duration_cast<Clock::duration>(kFirstPause);
  while (true) {
    FileDescriptor file;
    switch (TryLock(path, mode, file)) {
      case Try::kLocked:
        return {.result = LockResult::kLocked, .lock = DatabaseLock(std::move(file))};
      case Try::kNothingToLock:
        return Unlocked(LockResult::kNothingToLock);
      case Try::kReplaced:
        continue;  // the new file is free or held by someone new: try it at once
      case Try::kHeldElsewhere:
        break;
    }
    file.Close();
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      return Unlocked(LockResult::kBusy);
    }
    if (waiting.stop && waiting.stop()) {
      return Unlocked(LockResult::kStopped);
    }
    if (!told && now - start >= kTellAfter) {
      told = true;
      if (waiting.still_waiting) {
        waiting.still_waiting();
      }
    }
    std::this_thread::sleep_for(std::min(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::duration_cast<Clock::duration>(kLongestPause));
  }
}

}  // namespace logo
