/*
 * Starts a program with posix_spawn, its standard output and error sent to /dev/null, waits for it
 * with wait4 to get its resource use, and reports elapsed time and peak resident size only when it
 * exits with status 0; RunToEnd keeps just the success.
 */
#include "bench/fresh_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace bench {

std::optional<FinishedRun> RunTimed(const std::vector<std::string>& arguments) {
  if (arguments.empty()) {
    return std::nullopt;
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    // Pointers into arguments stay valid through the spawn because arguments outlives it.
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto started = std::chrono::steady_clock::now();
  pid_t child = 0;
  // posix_spawn takes argv[0] as a path and does not search PATH.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return std::nullopt;
  }
  int status = 0;
  struct rusage usage {};
  // Retried on EINTR so that a signal does not count as a failed run.
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return FinishedRun{
      .seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
      .peak_rss_kib = usage.ru_maxrss};
}

bool RunToEnd(const std::vector<std::string>& arguments) {
  return RunTimed(arguments).has_value();
}

}  // namespace bench
