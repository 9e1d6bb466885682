#include "cli/command_table.h"

#include <array>

#include "cli/commands.h"

namespace cli {

std::span<const CommandEntry> CommandTable() {
  static constexpr std::array kCommands = {
      CommandEntry{"list", "List the pictures of a backup database, one a line.", DeclareList},
      CommandEntry{"show", "Draw a picture of a database, or of a file as it would import.",
                   DeclareShow},
      CommandEntry{"add", "Add picture files to the end of a database, all or none.", DeclareAdd},
      CommandEntry{"export", "Write a picture, or every picture, to files of a chosen format.",
                   DeclareExport},
      CommandEntry{"rename", "Give a picture a new name.", DeclareRename},
      CommandEntry{"remove", "Remove pictures; the others keep their order.", DeclareRemove},
      CommandEntry{"move", "Move a picture to another position.", DeclareMove},
      CommandEntry{"check", "Report what the load finds in a database, odd things included.",
                   DeclareCheck},
  };
  return kCommands;
}

}  // namespace cli
