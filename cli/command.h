// Command: one subcommand of logoscope-cli. Each lives in a file of its own
// (list_command.cpp, show_command.cpp, ...), which ends with its entry for the table of
// commands (command_table.h).
//
// A command first declares its arguments and options on its CLI11 subcommand, which fills the
// command's members while the line is parsed; Run then does the work and tells every failure
// itself, once, through ReportError.
#pragma once

#include <memory>
#include <string_view>

#include <CLI/CLI.hpp>

#include "cli/exit_status.h"

namespace cli {

class Command {
 public:
  virtual ~Command() = default;
  // Runs after a successful parse of the whole command line.
  virtual ExitStatus Run() = 0;
};

// What a command's code links: the database alone (logo/), or also the picture libraries
// (images/ on Qt Gui, lettering/, sheet/), which only logoscope-cli-pictures has.
enum class CommandNeeds { kDatabaseOnly, kPictureLibraries };

// One entry of the table of commands: the name typed, the line --help shows for it, what its
// code needs, and the function that declares its arguments on its subcommand and returns the
// command they fill.
struct CommandEntry {
  std::string_view name;
  std::string_view summary;
  CommandNeeds needs;
  std::unique_ptr<Command> (*declare)(CLI::App& subcommand);
};

// The declare function of a command whose constructor declares its arguments.
template <class CommandType>
std::unique_ptr<Command> Declare(CLI::App& subcommand) {
  return std::make_unique<CommandType>(subcommand);
}

}  // namespace cli
