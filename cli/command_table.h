// The one table of logoscope-cli's commands, in the order --help lists them. Each entry is
// written beside its command's code (commands.h) and says whether the command needs the
// picture libraries.
//
// Both programs of the command line are built from it (pictures_program.h):
// logoscope-cli-pictures has every command; logoscope-cli, which links no picture library so
// that it starts fast, has those that need none and hands every other line on. The table is
// compiled into each program, with LOGOSCOPE_CLI_PICTURE_LIBRARIES 1 or 0.
#pragma once

#include <span>
#include <string_view>

#include "cli/command.h"

namespace cli {

// The commands this program runs itself, in table order.
std::span<const CommandEntry> CommandTable();

// Whether this program runs the command named word itself.
bool RunsCommand(std::string_view word);

}  // namespace cli
