// Command: one subcommand of logoscope-cli. Each lives in a file of its own
// (list_command.cpp, show_command.cpp, ...) and is listed once, in database_commands.h or
// command_table.cpp.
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

// One row of the command table: the name typed, the line --help shows for it, and the
// function that declares its arguments on its subcommand and returns the command they fill.
struct CommandEntry {
  std::string_view name;
  std::string_view summary;
  std::unique_ptr<Command> (*declare)(CLI::App& subcommand);
};

}  // namespace cli
