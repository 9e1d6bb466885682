#include "cli/command_table.h"

#include <array>

#include "cli/commands.h"

namespace cli {

std::span<const CommandEntry> CommandTable() {
  static constexpr std::array kCommands = {
      CommandEntry{"list", "List the pictures of a backup database, one a line.", DeclareList},
      CommandEntry{"show", "Draw a picture of a database, or of a file as it would import.",
                   DeclareShow},
  };
  return kCommands;
}

}  // namespace cli
