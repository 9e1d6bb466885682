// Telling the user of a command line what went wrong: one line on standard error, the
// program's name first, then one plain sentence. Every failure is told once, here. The
// sentence is written as TerminalText (terminal_text.h), so a path or a name in it reaches
// the terminal with its control characters escaped: callers put them in as they are.
#pragma once

#include <string_view>

namespace cli {

inline constexpr std::string_view kProgramName = "logoscope-cli";

// Writes "logoscope-cli: SENTENCE" and a line break to standard error; a full stop is added
// when the sentence ends in neither one nor a question mark.
void ReportError(std::string_view sentence);

// The same for a sentence about one file: "logoscope-cli: PATH: SENTENCE".
void ReportFileError(std::string_view path, std::string_view sentence);

}  // namespace cli
