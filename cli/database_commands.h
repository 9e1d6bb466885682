// The commands that read or change only the database itself: list, rename, remove, move,
// check and new. logoscope-cli runs these in its own process, which links neither Qt Gui nor the
// picture layer and so starts several times faster; every other command (those that read or
// write picture files or fonts) runs in logoscope-cli-pictures (pictures_program.h), which
// has the whole table (command_table.h). Each entry is written once, here.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "cli/command.h"
#include "cli/commands.h"

namespace cli {

inline constexpr CommandEntry kListCommand{
    "list", "List the pictures of a backup database, one a line.", DeclareList};
inline constexpr CommandEntry kRenameCommand{"rename", "Give a picture a new name.", DeclareRename};
inline constexpr CommandEntry kRemoveCommand{
    "remove", "Remove pictures; the others keep their order.", DeclareRemove};
inline constexpr CommandEntry kMoveCommand{"move", "Move a picture to another position.",
                                           DeclareMove};
inline constexpr CommandEntry kCheckCommand{
    "check", "Report what the load finds in a database, odd things included.", DeclareCheck};

inline constexpr CommandEntry kNewCommand{
    "new", "Write an empty backup database, to start one without a handheld.", DeclareNew};

// In the order the whole table has them.
inline constexpr std::array kDatabaseCommands = {kListCommand, kRenameCommand, kRemoveCommand,
                                                 kMoveCommand, kCheckCommand,  kNewCommand};

// Whether word names one of the database commands.
inline bool IsDatabaseCommand(std::string_view word) {
  for (const CommandEntry& entry : kDatabaseCommands) {
    if (entry.name == word) {
      return true;
    }
  }
  return false;
}

}  // namespace cli
