// logoscope-cli: the backup database LogoferryDB.PDB from the command line. The commands are
// in command_table.cpp, each in its own file; this file parses the line with CLI11, runs the
// chosen command and turns the outcome into the exit status.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "cli/command_table.h"
#include "cli/error_report.h"
#include "cli/exit_status.h"

namespace {

using cli::Command;
using cli::ExitStatus;

int Status(ExitStatus status) {
  return static_cast<int>(status);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Lists, shows, adds, exports, renames, removes and moves the pictures of a "
      "Logoferry backup database (LogoferryDB.PDB), and checks the file.",
      std::string(cli::kProgramName));
  app.set_version_flag("--version", std::string(cli::kProgramName) + " " LOGOSCOPE_VERSION);
  // At most one command; none at all is told after the parse, so that an unknown word is
  // reported as such rather than as a missing command.
  app.require_subcommand(0, 1);

  std::vector<std::pair<CLI::App*, std::unique_ptr<Command>>> commands;
  for (const cli::CommandEntry& entry : cli::CommandTable()) {
    CLI::App* subcommand = app.add_subcommand(std::string(entry.name), std::string(entry.summary));
    commands.emplace_back(subcommand, entry.declare(*subcommand));
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version arrive as "errors" of status 0: CLI11 prints them to standard
    // output, the help of the command they follow.
    if (error.get_exit_code() == 0) {
      return app.exit(error, std::cout, std::cerr);
    }
    // CLI11 takes an unknown first word for a stray argument; the user meant a command.
    if (app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-') {
      cli::ReportError("'" + std::string(argv[1]) +
                       "' is not a command (logoscope-cli --help lists them)");
    } else {
      cli::ReportError(error.what());
    }
    return Status(ExitStatus::kUsage);
  }

  for (auto& [subcommand, command] : commands) {
    if (subcommand->parsed()) {
      return Status(command->Run());
    }
  }
  cli::ReportError("a command is needed (logoscope-cli --help lists them)");
  return Status(ExitStatus::kUsage);
}
