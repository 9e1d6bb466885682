// The one table of logoscope-cli's commands, in the order --help lists them.
#pragma once

#include <span>

#include "cli/command.h"

namespace cli {

std::span<const CommandEntry> CommandTable();

}  // namespace cli
