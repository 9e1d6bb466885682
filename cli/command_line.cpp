#include "cli/command_line.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/nearest_word.h"
#include "cli/option_choices.h"
#include "cli/output_settings.h"
#include "cli/shell_completion.h"

namespace cli {
namespace {

int Status(ExitStatus status) {
  return static_cast<int>(status);
}

std::string ListedBy(const CLI::App& app, const CLI::App& command) {
  return " (" + std::string(kProgramName) + (&command == &app ? "" : " " + command.get_name()) +
         " --help lists them)";
}

std::string UnknownCommand(const CLI::App& app, const std::string& word) {
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands({})) {
    names.push_back(command->get_name());
  }
  const std::optional<std::string> nearest = NearestWord(word, names);
  return "'" + word + "' is not a command" +
         (nearest ? "; did you mean '" + *nearest + "'?" : ListedBy(app, app));
}

// The option of command that token (an option, "--name", "--name=value" or "-n") names;
// nullptr when it names none.
const CLI::Option* OptionNamed(const CLI::App& command, const std::string& token) {
  for (const CLI::Option* option : command.get_options({})) {
    if (token.starts_with("--")) {
      const std::string name = token.substr(2, token.find('=') - 2);
      for (const std::string& long_name : option->get_lnames()) {
        if (long_name == name) {
          return option;
        }
      }
    } else {
      for (const std::string& short_name : option->get_snames()) {
        if (short_name == token.substr(1, 1)) {
          return option;
        }
      }
    }
  }
  return nullptr;
}

std::string UnknownOption(const CLI::App& app, const CLI::App& command, const std::string& token) {
  const std::string typed = token.substr(0, token.find('='));
  std::optional<std::string> nearest;
  if (typed.starts_with("--")) {
    std::vector<std::string> names;
    for (const CLI::App* owner : {&command, &app}) {
      for (const CLI::Option* option : owner->get_options({})) {
        for (const std::string& long_name : option->get_lnames()) {
          names.push_back(long_name);
        }
      }
    }
    nearest = NearestWord(typed.substr(2), names);
  }
  const std::string of = &command == &app ? std::string(kProgramName) : command.get_name();
  return typed + " is not an option of " + of +
         (nearest ? "; did you mean --" + *nearest + "?" : ListedBy(app, command));
}

// A word that names no command, or an option the command has not, told before CLI11 parses
// the line: CLI11 would take it for a stray argument, or let the value that follows it fill
// the next positional, and tell of something else ("INDEX: 'DB' is not a picture index").
// Nothing after "--" is looked at; "-" alone and a negative number are arguments, which the
// parse refuses in its own words.
std::optional<std::string> UnknownWord(const CLI::App& app, int argc, char** argv) {
  const CLI::App* command = &app;
  for (int i = 1; i < argc; ++i) {
    const std::string token = argv[i];
    if (token == "--") {
      break;
    }
    const bool option_like =
        token.size() > 1 && token[0] == '-' && !(token[1] >= '0' && token[1] <= '9');
    if (!option_like) {
      if (command == &app) {
        for (const CLI::App* named : app.get_subcommands({})) {
          if (named->get_name() == token) {
            command = named;
          }
        }
        if (command == &app) {
          return UnknownCommand(app, token);
        }
      }
      continue;
    }
    // The program's own options (--quiet, --verbose) are taken after a command too.
    const CLI::Option* option = OptionNamed(*command, token);
    if (option == nullptr && command != &app) {
      option = OptionNamed(app, token);
    }
    if (option == nullptr) {
      return UnknownOption(app, *command, token);
    }
    // Its value is the next word, whatever it looks like.
    if (option->get_items_expected_min() > 0 && token.find('=') == std::string::npos &&
        !(token.size() > 2 && !token.starts_with("--"))) {
      ++i;
    }
  }
  return std::nullopt;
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
  app.fallthrough();
  OutputSettings& output = Output();
  app.add_flag("-q,--quiet", output.quiet, "Show no progress on long work");
  app.add_flag("-v,--verbose", output.verbose,
               "Say on standard error what a command that writes has done");
  std::string completion_shell;
  CLI::Option* completion =
      WithChoices(app.add_option("--completion", completion_shell,
                                 "Print the completion script for SHELL: bash, zsh or fish")
                      ->type_name("SHELL")
                      ->check(CLI::IsMember({"bash", "zsh", "fish"})),
                  {"bash", "zsh", "fish"});

  std::vector<std::pair<CLI::App*, std::unique_ptr<Command>>> declared;
  for (const CommandEntry& entry : commands) {
    CLI::App* subcommand = app.add_subcommand(std::string(entry.name), std::string(entry.summary));
    declared.emplace_back(subcommand, entry.declare(*subcommand));
  }

  if (const std::optional<std::string> refusal = UnknownWord(app, argc, argv)) {
    ReportError(*refusal);
    return Status(ExitStatus::kUsage);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version arrive as "errors" of status 0: CLI11 prints them to standard
    // output, the help of the command they follow.
    if (error.get_exit_code() == 0) {
      return app.exit(error, std::cout, std::cerr);
    }
    ReportError(error.what());
    return Status(ExitStatus::kUsage);
  }

  if (completion->count() > 0) {
    std::cout << ShellCompletion(app, completion_shell) << std::flush;
    return Status(ExitStatus::kSuccess);
  }
  for (auto& [subcommand, command] : declared) {
    if (subcommand->parsed()) {
      return Status(command->Run());
    }
  }
  ReportError("a command is needed" + ListedBy(app, app));
  return Status(ExitStatus::kUsage);
}

}  // namespace cli
