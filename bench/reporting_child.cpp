/*
 * Starts a program as a child process with an extended environment, collects what it writes to
 * standard output through a pipe, and times its report against a moment taken just before fork.
 * The pipe's write end becomes the child's stdout, and the parent closes its own copy so that the
 * read loop sees end-of-file when the child exits. wait4 then reaps the child and gives its
 * resource usage, whose ru_maxrss is the peak memory. The report is compared with steady_clock, so
 * it is meaningful only when the child prints that same monotonic clock.
 */
#include "bench/reporting_child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

std::optional<ChildReport> RunReportingChild(
    const std::filesystem::path& program, const std::filesystem::path& working_directory,
    const std::vector<std::pair<std::string, std::string>>& environment) {
  int report_pipe[2];
  // Close-on-exec keeps both ends out of the executed program; the stdout copy made by dup2 does
  // not carry the flag, so only that one survives exec.
  if (::pipe2(report_pipe, O_CLOEXEC) != 0) {
    return std::nullopt;
  }
  const std::string program_path = program.string();
  // The child's environment is made here, before the fork: between fork and exec the child
  // may only make calls that allocate nothing.
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    // Matching on the prefix name plus "=" drops only an inherited entry with exactly that name,
    // so PATH is replaced but PATHX is kept, and each given name appears once.
    const bool replaced = std::any_of(environment.begin(), environment.end(), [&](const auto& set) {
      return text.starts_with(set.first + "=");
    });
    if (!replaced) {
      entries.emplace_back(text);
    }
  }
  for (const auto& [name, value] : environment) {
    entries.push_back(name + "=" + value);
  }
  // These pointers point into entries' strings, so entries must not change until execve.
  std::vector<char*> child_environment;
  for (std::string& entry : entries) {
    child_environment.push_back(entry.data());
  }
  child_environment.push_back(nullptr);
  char* const arguments[] = {const_cast<char*>(program_path.c_str()), nullptr};

  // Taken before fork, so the time includes fork and exec.
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report_pipe[0]);
    ::close(report_pipe[1]);
    return std::nullopt;
  }
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    if (::dup2(report_pipe[1], STDOUT_FILENO) < 0 || ::chdir(working_directory.c_str()) != 0) {
      ::_exit(127);
    }
    ::execve(program_path.c_str(), arguments, child_environment.data());
    ::_exit(127);
  }
  ::close(report_pipe[1]);

  // A program that waits for a person (a message box it should not have shown) would never
  // report; after a minute it is ended and the run counts as failed.
  constexpr int kPatienceMilliseconds = 60'000;
  std::string output;
  char piece[64];
  bool timed_out = false;
  while (true) {
    struct pollfd readable {
      .fd = report_pipe[0], .events = POLLIN, .revents = 0
    };
    const int ready = ::poll(&readable, 1, kPatienceMilliseconds);
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    // Zero means the minute passed and a negative result is a poll failure; either way the child
    // is killed and still reaped below.
    if (ready <= 0) {
      timed_out = true;
      ::kill(child, SIGKILL);
      break;
    }
    const ssize_t got = ::read(report_pipe[0], piece, sizeof piece);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // Zero is end-of-file: every write end is closed, normally because the child exited.
    if (got <= 0) {
      break;
    }
    output.append(piece, static_cast<std::size_t>(got));
  }
  ::close(report_pipe[0]);

  int status = 0;
  struct rusage usage {};
  while (::wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
  // A killed child, a nonzero exit or an empty report all give nothing.
  if (timed_out || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
    return std::nullopt;
  }
  // strtoll stops at the newline: "123456789\n" gives 123456789, and with started_ns 100000000
  // that is 0.023456789 seconds.
  const long long reported_ns = std::strtoll(output.c_str(), nullptr, 10);
  const auto started_ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
  return ChildReport{.seconds_to_report = static_cast<double>(reported_ns - started_ns) * 1e-9,
                     .peak_rss_kib = usage.ru_maxrss};
}

std::filesystem::path ExecutableFolder() {
  // /proc/self/exe is Linux's link to the running executable.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace bench
