// HeldInterruptions: a command that changes the database is ended by Ctrl+C (SIGINT), SIGTERM
// or SIGHUP only where nothing is half done.
//
// While one lives, those signals are blocked instead of ending the process in the middle of
// a write, where a temporary file would stay behind. The command asks at its own points
// (while it waits for the lock, between the files it imports, right before its save) and,
// when one came, says that nothing was saved and ends by that signal. A signal that comes
// during the save waits until the save has ended (the database then is whole, old or new),
// and ends the process when this goes. Ending by the signal itself, not by a status, lets the
// shell see 128 + its number, so that a loop of commands stops too. A signal the command was
// started with ignored (nohup) stays ignored.
#pragma once

#include <signal.h>

namespace cli {

class HeldInterruptions {
 public:
  HeldInterruptions();
  HeldInterruptions(const HeldInterruptions&) = delete;
  HeldInterruptions& operator=(const HeldInterruptions&) = delete;
  // Ends the process by a signal that came while held; otherwise lets them through again.
  ~HeldInterruptions();

  // Whether one of the signals has come since.
  [[nodiscard]] bool Came() const;
  // Ends the process by the signal that came (standard output and error flushed first).
  [[noreturn]] void EndByIt() const;

 private:
  sigset_t held_{};
};

}  // namespace cli
