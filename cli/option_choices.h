// The values an option takes from a fixed set (export --format, text --font, ...), kept beside
// the option so that the shell completions (shell_completion.h) offer them: a command that
// declares such an option names its values through WithChoices.
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace cli {

// Records values as the choices of option and returns option.
CLI::Option* WithChoices(CLI::Option* option, std::vector<std::string> values);

// The choices recorded for option; empty when it has none.
const std::vector<std::string>& ChoicesOf(const CLI::Option* option);

}  // namespace cli
