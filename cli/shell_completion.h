// The shell completions of logoscope-cli, written from its table of commands as CLI11 holds it
// once every command is declared: the commands, each command's options, the values of an
// option with fixed choices (option_choices.h), folders after an option whose value is a DIR,
// and files where a command takes a file or a database. The build writes the three scripts
// with `logoscope-cli --completion SHELL` and installs them where Debian's shells look.
#pragma once

#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace cli {

// The shells a completion is written for.
inline constexpr std::string_view kCompletionShells[] = {"bash", "zsh", "fish"};

// The completion script for shell (one of kCompletionShells) of program, whose commands are
// app's subcommands.
std::string ShellCompletion(const CLI::App& app, std::string_view shell);

}  // namespace cli
