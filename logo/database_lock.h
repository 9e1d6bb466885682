// DatabaseLock: one writer of a database at a time, and no reader while one writes.
//
// The lock is the kernel's (flock on an open descriptor of the file), so it goes when its
// holder ends, however it ends: a crash leaves nothing that blocks the next program, and
// nothing is ever made beside the database. Since a save may replace the file by rename, a
// lock granted on the file that was at the path is not enough: once granted, the path is
// looked at again, and when it now names another file the lock is taken again on that one.
// Record locks (fcntl) would not do: closing any descriptor of the file drops them.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "logo/posix_file.h"

namespace logo {

// Shared for a program that only reads (many at once, none while a writer holds it),
// exclusive for one that writes.
enum class LockMode { kShared, kExclusive };

// A lock held on the database's file, released when it goes (or at Release).
class DatabaseLock {
 public:
  DatabaseLock() = default;
  explicit DatabaseLock(FileDescriptor file) : file_(std::move(file)) {}

  [[nodiscard]] bool IsHeld() const { return file_.IsOpen(); }
  void Release() { file_.Close(); }

 private:
  FileDescriptor file_;
};

enum class LockResult {
  kLocked,
  // Nothing at the path that a lock could be taken on: no file, one that is no regular file
  // or cannot be opened, or a file system without these locks. Nothing is held; the read or
  // the save that follows finds out what is there and tells it.
  kNothingToLock,
  // Another program held the lock for the whole wait.
  kBusy,
  // The caller asked to stop while waiting.
  kStopped,
};

struct LockWaiting {
  // How long to wait while another program holds the lock; zero tries once.
  std::chrono::milliseconds longest{0};
  // Called once, when the lock has been waited for a second (and more of the wait is left).
  std::function<void()> still_waiting;
  // Asked between tries; true ends the wait at once with kStopped.
  std::function<bool()> stop;
};

struct LockAttempt {
  LockResult result = LockResult::kNothingToLock;
  DatabaseLock lock;
};

// Takes the lock of the file at path (through symbolic links, as the load and the save go).
LockAttempt LockDatabase(const std::string& path, LockMode mode, const LockWaiting& waiting);

}  // namespace logo
