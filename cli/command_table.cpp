#include "cli/command_table.h"

#include <array>

#include "cli/commands.h"
#include "cli/database_commands.h"

namespace cli {

std::span<const CommandEntry> CommandTable() {
  static constexpr std::array kCommands = {
      kListCommand,
      CommandEntry{"show", "Draw a picture of a database, or of a file as it would import.",
                   DeclareShow},
      CommandEntry{"add", "Add picture files to the end of a database, all or none.", DeclareAdd},
      CommandEntry{"export", "Write a picture, or every picture, to files of a chosen format.",
                   DeclareExport},
      kRenameCommand,
      kRemoveCommand,
      kMoveCommand,
      kCheckCommand,
      CommandEntry{"text", "Add a picture lettered from one or two lines of text.", DeclareText},
      CommandEntry{"sheet", "Draw every picture, with its index and name, into one PNG.",
                   DeclareSheet},
      kNewCommand,
      CommandEntry{"sms", "Print the short messages that carry a picture to a phone.", DeclareSms},
      CommandEntry{"send",
                   "Send the short messages of a picture to phones through an SMSC (SMPP 3.4).",
                   DeclareSend},
  };
  return kCommands;
}

}  // namespace cli
