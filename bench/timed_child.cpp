/*
 * Forks and execs a program, reaps it with wait4, and returns the wall time from just before the
 * fork to the reaped exit, with the peak resident set size from the child's rusage.
 */
#include "bench/timed_child.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace bench {

std::optional<TimedRun> RunTimedChild(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    return std::nullopt;
  }
  // Made before the fork: between fork and exec the child may only make calls that allocate
  // nothing.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) {
    return std::nullopt;
  }
  if (child == 0) {
    // A child that cannot redirect its output, or whose execv fails, exits with 127, which the
    // parent sees as a nonzero status and turns into nothing.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null < 0 || ::dup2(null, STDOUT_FILENO) < 0 || ::dup2(null, STDERR_FILENO) < 0) {
      ::_exit(127);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  // Retried when a signal interrupts the wait, so that the child is still reaped.
  while (::wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return TimedRun{.seconds = seconds, .peak_rss_kib = usage.ru_maxrss};
}

}  // namespace bench
