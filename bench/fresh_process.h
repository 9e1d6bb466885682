// Running a program as a fresh process to its end, its output thrown away: the way the
// command-line benchmarks time a whole run of logoscope-cli and of its floors.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct FinishedRun {
  double seconds = 0.0;   // from just before the process was made to its end
  long peak_rss_kib = 0;  // the process's maximum resident set size
};

// Starts arguments[0] with the arguments given, standard output and error to /dev/null, and
// waits for it; how it went when it ended with status 0, nothing otherwise.
std::optional<FinishedRun> RunTimed(const std::vector<std::string>& arguments);

// The same when only success matters.
bool RunToEnd(const std::vector<std::string>& arguments);

}  // namespace bench
