// The entry of every command, each defined at the end of the command's own file
// (list_command.cpp defines kListCommand, ...) and listed once, in command_table.cpp.
#pragma once

#include "cli/command.h"

namespace cli {

extern const CommandEntry kListCommand;
extern const CommandEntry kShowCommand;
extern const CommandEntry kAddCommand;
extern const CommandEntry kExportCommand;
extern const CommandEntry kRenameCommand;
extern const CommandEntry kRemoveCommand;
extern const CommandEntry kMoveCommand;
extern const CommandEntry kCheckCommand;
extern const CommandEntry kTextCommand;
extern const CommandEntry kSheetCommand;
extern const CommandEntry kNewCommand;
extern const CommandEntry kSmsCommand;
extern const CommandEntry kSendCommand;

}  // namespace cli
