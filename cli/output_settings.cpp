/*
 * Holds this run's one OutputSettings and writes the --verbose report of what a command did.
 */
#include "cli/output_settings.h"

#include <iostream>
#include <string>

#include "cli/terminal_text.h"

namespace cli {

OutputSettings& Output() {
  static OutputSettings settings;
  return settings;
}

void ReportDone(std::string_view sentence) {
  if (Output().verbose) {
    std::cerr << TerminalText(sentence) + '\n' << std::flush;
  }
}

}  // namespace cli
