/*
 * Formats every error line in one place: the program's name, the sentence with its control
 * characters escaped, and a closing full stop when one is missing. Any progress line is cleared
 * first, so the error starts a line of its own.
 */
#include "cli/error_report.h"

#include <iostream>
#include <string>

#include "cli/progress_line.h"
#include "cli/terminal_text.h"

namespace cli {

void ReportError(std::string_view sentence) {
  std::string line(kProgramName);
  line += ": ";
  line += TerminalText(sentence);
  if (!line.ends_with('.') && !line.ends_with('?')) {
    line += '.';
  }
  line += '\n';
  ClearProgressLine();
  std::cerr << line << std::flush;
}

void ReportFileError(std::string_view path, std::string_view sentence) {
  std::string text(path);
  text += ": ";
  text += sentence;
  ReportError(text);
}

}  // namespace cli
