// The whole table of logoscope-cli's commands, in the order --help lists them: the database
// commands (database_commands.h) and those that read or write picture files or fonts. It is
// logoscope-cli-pictures's table (pictures_program.h).
#pragma once

#include <span>

#include "cli/command.h"

namespace cli {

std::span<const CommandEntry> CommandTable();

}  // namespace cli
