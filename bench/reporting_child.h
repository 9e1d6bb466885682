// Running a program that reports one moment of its own (a monotonic-clock time in nanoseconds
// on a line of standard output) and then ends: how long after its start that moment came, and
// the most memory the process held.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ChildReport {
  double seconds_to_report = 0.0;  // from just before the process was made to its report
  long peak_rss_kib = 0;           // the process's maximum resident set size
};

// Starts program in working_directory with environment added to this process's own; nothing
// when it could not start, reported nothing or did not end with status 0.
std::optional<ChildReport> RunReportingChild(
    const std::filesystem::path& program, const std::filesystem::path& working_directory,
    const std::vector<std::pair<std::string, std::string>>& environment);

// The folder this benchmark's executable lies in, where the build puts its companions.
std::filesystem::path ExecutableFolder();

}  // namespace bench
