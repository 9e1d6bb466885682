#include "cli/held_interruptions.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace cli {

HeldInterruptions::HeldInterruptions() {
  sigemptyset(&held_);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      sigaddset(&held_, signal);
    }
  }
  ::sigprocmask(SIG_BLOCK, &held_, nullptr);
}

HeldInterruptions::~HeldInterruptions() {
  if (Came()) {
    EndByIt();
  }
  ::sigprocmask(SIG_UNBLOCK, &held_, nullptr);
}

bool HeldInterruptions::Came() const {
  sigset_t pending;
  sigemptyset(&pending);
  if (::sigpending(&pending) != 0) {
    return false;
  }
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (sigismember(&held_, signal) == 1 && sigismember(&pending, signal) == 1) {
      return true;
    }
  }
  return false;
}

void HeldInterruptions::EndByIt() const {
  std::fflush(stdout);
  std::fflush(stderr);
  // The signals keep their default action, which ends the process: letting them through
  // delivers the one waiting.
  ::sigprocmask(SIG_UNBLOCK, &held_, nullptr);
  // Only if it was caught elsewhere after all: end as close to it as a status can say.
  ::_exit(128 + SIGINT);
}

}  // namespace cli
