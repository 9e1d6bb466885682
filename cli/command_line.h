// Parsing a logoscope-cli command line with CLI11 against a table of commands, running the
// chosen command and turning its outcome into the exit status. Both programs of the command
// line (logoscope-cli and logoscope-cli-pictures, see pictures_program.h) run their commands
// through this.
#pragma once

#include <span>

#include "cli/command.h"

namespace cli {

// commands: in the order --help lists them. Returns the status to exit with.
int RunCommandLine(int argc, char** argv, std::span<const CommandEntry> commands);

}  // namespace cli
