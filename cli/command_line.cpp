#include "cli/command_line.h"

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/error_report.h"
#include "cli/exit_status.h"

namespace cli {
namespace {

int Status(ExitStatus status) {
  return static_cast<int>(status);
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::span<const CommandEntry> commands) {
  CLI::App app(
      "Lists, shows, adds, exports, renames, removes and moves the pictures of a "
      "Logoferry backup database (LogoferryDB.PDB), and checks the file.",
      std::string(kProgramName));
  app.set_version_flag("--version", std::string(kProgramName) + " " LOGOSCOPE_VERSION);
  // At most one command; none at all is told after the parse, so that an unknown word is
  // reported as such rather than as a missing command.
  app.require_subcommand(0, 1);

  std::vector<std::pair<CLI::App*, std::unique_ptr<Command>>> declared;
  for (const CommandEntry& entry : commands) {
    CLI::App* subcommand = app.add_subcommand(std::string(entry.name), std::string(entry.summary));
    declared.emplace_back(subcommand, entry.declare(*subcommand));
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
      ReportError("'" + std::string(argv[1]) +
                  "' is not a command (logoscope-cli --help lists them)");
    } else {
      ReportError(error.what());
    }
    return Status(ExitStatus::kUsage);
  }

  for (auto& [subcommand, command] : declared) {
    if (subcommand->parsed()) {
      return Status(command->Run());
    }
  }
  ReportError("a command is needed (logoscope-cli --help lists them)");
  return Status(ExitStatus::kUsage);
}

}  // namespace cli
