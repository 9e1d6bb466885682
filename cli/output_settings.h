// How much logoscope-cli tells beside its results, set once from the command line's
// --quiet and --verbose (command_line.cpp) and read where progress and reports are written.
#pragma once

#include <string_view>

namespace cli {

struct OutputSettings {
  // --quiet: no progress line.
  bool quiet = false;
  // --verbose: one line on standard error of what a command that writes has done.
  bool verbose = false;
};

// The settings of this run.
OutputSettings& Output();

// With --verbose, writes sentence and a line break to standard error, escaped as messages
// are (terminal_text.h); otherwise nothing.
void ReportDone(std::string_view sentence);

}  // namespace cli
