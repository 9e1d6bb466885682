// Running a program as a fresh process to its end: how long it took, from just before the
// process was made to its exit, and the most memory it held. For benchmarks of command-line
// programs, whose whole run is the work.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct TimedRun {
  double seconds = 0.0;
  long peak_rss_kib = 0;  // the process's maximum resident set size
};

// Runs arguments[0] with the arguments given, its standard output and error sent to
// /dev/null; nothing when it could not start or did not end with status 0.
std::optional<TimedRun> RunTimedChild(const std::vector<std::string>& arguments);

}  // namespace bench
