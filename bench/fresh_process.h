// Running a program as a fresh process to its end, its output thrown away: the way the
// command-line benchmarks time a whole run of logoscope-cli and of its floors.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Starts arguments[0] with the arguments given, standard output and error to /dev/null, and
// waits for it; true when it ended with status 0.
bool RunToEnd(const std::vector<std::string>& arguments);

}  // namespace bench
