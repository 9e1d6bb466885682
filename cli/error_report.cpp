#include "cli/error_report.h"

#include <iostream>
#include <string>

namespace cli {

void ReportError(std::string_view sentence) {
  std::string line(kProgramName);
  line += ": ";
  line += sentence;
  if (!line.ends_with('.')) {
    line += '.';
  }
  line += '\n';
  std::cerr << line << std::flush;
}

void ReportFileError(std::string_view path, std::string_view sentence) {
  std::string text(path);
  text += ": ";
  text += sentence;
  ReportError(text);
}

}  // namespace cli
