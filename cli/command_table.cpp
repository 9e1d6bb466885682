#include "cli/command_table.h"

#include <algorithm>
#include <vector>

#include "cli/commands.h"

// A command that needs the picture libraries is left out of the program that does not link
// them: its entry, and with it its code, is not referred to there.
#if LOGOSCOPE_CLI_PICTURE_LIBRARIES
#define LOGOSCOPE_WITH_PICTURE_LIBRARIES(entry) &(entry)
#else
#define LOGOSCOPE_WITH_PICTURE_LIBRARIES(entry) nullptr
#endif

namespace cli {

std::span<const CommandEntry> CommandTable() {
  static const std::vector<CommandEntry> kCommands = [] {
    const CommandEntry* const table[] = {
        &kListCommand,
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kShowCommand),
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kAddCommand),
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kExportCommand),
        &kRenameCommand,
        &kRemoveCommand,
        &kMoveCommand,
        &kCheckCommand,
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kTextCommand),
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kSheetCommand),
        &kNewCommand,
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kSmsCommand),
        LOGOSCOPE_WITH_PICTURE_LIBRARIES(kSendCommand),
    };
    std::vector<CommandEntry> commands;
    for (const CommandEntry* entry : table) {
      if (entry != nullptr) {
        commands.push_back(*entry);
      }
    }
    return commands;
  }();
  return kCommands;
}

bool RunsCommand(std::string_view word) {
  const std::span<const CommandEntry> commands = CommandTable();
  return std::any_of(commands.begin(), commands.end(),
                     [word](const CommandEntry& entry) { return entry.name == word; });
}

}  // namespace cli
