/*
 * Writes a bash, zsh or fish completion script from the command table of a CLI11 app. ModelOf
 * reads the app and each of its subcommands into a CommandModel: the names of each option, whether
 * it takes a value, whether that value is a folder, and its choices. It also records whether a
 * positional names a file. One writer per shell then turns those models into script text. Every
 * piece of program text in a script goes through SingleQuoted, and zsh descriptions are escaped as
 * well.
 */
#include "cli/shell_completion.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "cli/option_choices.h"

namespace cli {
namespace {

struct OptionModel {
  std::vector<std::string> names;  // "--format", "-q"
  std::string long_name;           // "format", empty when it has only a short name
  std::string description;
  bool takes_value = false;
  bool wants_folder = false;
  std::vector<std::string> choices;
};

struct CommandModel {
  std::string name;
  std::string description;
  std::vector<OptionModel> options;
  // Whether a positional of it names a file: DB, FILE, OUT, DB|FILE, DIR.
  bool takes_files = false;
};

// A substring match, so "DB|FILE" counts as naming a file.
bool NamesAFile(const std::string& positional) {
  for (const std::string_view word : {"DB", "FILE", "OUT", "DIR"}) {
    if (positional.find(word) != std::string::npos) {
      return true;
    }
  }
  return false;
}

CommandModel ModelOf(const CLI::App& command) {
  CommandModel model{command.get_name(), command.get_description(), {}, false};
  // With no filter this visits every option, positionals included.
  for (const CLI::Option* option : command.get_options({})) {
    if (option->get_positional()) {
      // A positional adds nothing to the option list; it can only turn on file completion.
      model.takes_files = model.takes_files || NamesAFile(option->get_name());
      continue;
    }
    OptionModel described;
    // The first long name becomes long_name, which the bash option lists and the zsh value message
    // use.
    for (const std::string& name : option->get_lnames()) {
      described.names.push_back("--" + name);
      if (described.long_name.empty()) {
        described.long_name = name;
      }
    }
    for (const std::string& name : option->get_snames()) {
      described.names.push_back("-" + name);
    }
    described.description = option->get_description();
    // Flags expect no items, so they take no value.
    described.takes_value = option->get_items_expected_min() > 0;
    described.wants_folder = option->get_type_name() == "DIR";
    described.choices = ChoicesOf(option);
    model.options.push_back(std::move(described));
  }
  return model;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    // Words are joined by single spaces, with none leading or trailing.
    text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

// text inside single quotes, for every shell here.
std::string SingleQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // Each quote closes the quoting, adds an escaped quote and reopens it: "it's" becomes
    // 'it'\''s'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::string Bash(const CommandModel& top, const std::vector<CommandModel>& commands) {
  // The loop takes the first word that is not an option as the command, and it skips the word
  // after --completion because that word is its value.
  std::string script = "# bash completion for " + top.name +
                       ", written from its table of commands by `" + top.name +
                       " --completion bash`\n"
                       "_logoscope_cli() {\n"
                       "  local cur prev words cword\n"
                       "  _init_completion || return\n"
                       "  local command='' i\n"
                       "  for ((i = 1; i < cword; i++)); do\n"
                       "    case ${words[i]} in\n"
                       "      --completion) ((i++)) ;;\n"
                       "      -*) ;;\n"
                       "      *) command=${words[i]}; break ;;\n"
                       "    esac\n"
                       "  done\n";
  // Builds one case arm per value-taking option, matched on the previous word. Choices are
  // offered, a DIR gets folders, and any other value gets nothing; each arm returns, so a value is
  // never completed as a command or an option.
  const auto values_of = [](const CommandModel& command) {
    std::string cases;
    for (const OptionModel& option : command.options) {
      if (!option.takes_value) {
        continue;
      }
      std::string names;
      for (const std::string& name : option.names) {
        names += (names.empty() ? "" : "|") + name;
      }
      cases += "        " + names + ")\n";
      if (!option.choices.empty()) {
        cases += "          COMPREPLY=($(compgen -W " + SingleQuoted(Joined(option.choices)) +
                 " -- \"$cur\"))\n";
      } else if (option.wants_folder) {
        cases += "          _filedir -d\n";
      }
      cases += "          return ;;\n";
    }
    return cases;
  };
  // The long options of the commands given, each once: a command's own, then the program's,
  // which are taken after a command too.
  const auto options_of = [](std::initializer_list<const CommandModel*> owners) {
    std::vector<std::string> names;
    for (const CommandModel* owner : owners) {
      for (const OptionModel& option : owner->options) {
        const std::string name = "--" + option.long_name;
        // An option with only a short name is left out of these lists.
        if (!option.long_name.empty() &&
            std::find(names.begin(), names.end(), name) == names.end()) {
          names.push_back(name);
        }
      }
    }
    return Joined(names);
  };
  std::vector<std::string> command_names;
  for (const CommandModel& command : commands) {
    command_names.push_back(command.name);
  }
  script += "  case $command in\n";
  // Before any command, the choices are the command names and the program's own long options.
  script += "    '')\n      case $prev in\n" + values_of(top) + "      esac\n";
  script += "      COMPREPLY=($(compgen -W " +
            SingleQuoted(Joined(command_names) + " " + options_of({&top})) + " -- \"$cur\"))\n";
  script += "      return ;;\n";
  for (const CommandModel& command : commands) {
    script +=
        "    " + command.name + ")\n      case $prev in\n" + values_of(command) + "      esac\n";
    // A word starting with "-" is completed with options; any other word gets files only when the
    // command takes them.
    script += "      if [[ $cur == -* ]]; then\n        COMPREPLY=($(compgen -W " +
              SingleQuoted(options_of({&command, &top})) +
              " -- \"$cur\"))\n        return\n      fi\n";
    script += command.takes_files ? "      _filedir ;;\n" : "      ;;\n";
  }
  script += "  esac\n}\ncomplete -F _logoscope_cli " + top.name + "\n";
  return script;
}

// A zsh _arguments description: brackets and colons have meanings there.
std::string ZshText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Backslash is escaped as well, so the text reads back literally.
    if (c == '[' || c == ']' || c == ':' || c == '\\') {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped;
}

std::string ZshSpecs(const CommandModel& command) {
  std::string arguments;
  for (const OptionModel& option : command.options) {
    // One spec per name, so an option with --quiet and -q gives two specs that share a
    // description.
    for (const std::string& name : option.names) {
      std::string argument = name + "[" + ZshText(option.description) + "]";
      if (option.takes_value) {
        argument += ":" + ZshText(option.long_name.empty() ? name : option.long_name) + ":";
        if (!option.choices.empty()) {
          argument += "(" + Joined(option.choices) + ")";
        } else if (option.wants_folder) {
          argument += "_files -/";
        } else {
          // In zsh a lone space as the action shows the message but offers no completions.
          argument += " ";
        }
      }
      arguments += " \\\n      " + SingleQuoted(argument);
    }
  }
  if (command.takes_files) {
    // Lets any number of file arguments follow the command.
    arguments += " \\\n      '*:file:_files'";
  }
  return arguments;
}

std::string Zsh(const CommandModel& top, const std::vector<CommandModel>& commands) {
  std::string script = "#compdef " + top.name + "\n# zsh completion for " + top.name +
                       ", written from its table of commands by `" + top.name +
                       " --completion zsh`\n\n_logoscope-cli() {\n  local -a commands\n"
                       "  commands=(\n";
  for (const CommandModel& command : commands) {
    script += "    " + SingleQuoted(command.name + ":" + command.description) + "\n";
  }
  // The first word sets the state to command; the rest go to the argument branch, which dispatches
  // on the command word.
  script += "  )\n  local curcontext=$curcontext state line\n  _arguments -C" + ZshSpecs(top) +
            " \\\n      '1:command:->command' \\\n      '*::argument:->argument'\n"
            "  case $state in\n"
            "    command) _describe -t commands 'logoscope-cli command' commands ;;\n"
            "    argument)\n      case $line[1] in\n";
  for (const CommandModel& command : commands) {
    script += "        " + command.name + ")\n          _arguments" + ZshSpecs(command) + " ;;\n";
  }
  script += "      esac ;;\n  esac\n}\n\n_logoscope-cli \"$@\"\n";
  return script;
}

std::string Fish(const CommandModel& top, const std::vector<CommandModel>& commands) {
  const std::string complete = "complete -c " + top.name;
  std::string script = "# fish completion for " + top.name +
                       ", written from its table of commands by `" + top.name +
                       " --completion fish`\n" + complete + " -f\n";
  const auto options = [&](const CommandModel& command, const std::string& condition) {
    std::string lines;
    for (const OptionModel& option : command.options) {
      std::string line = complete + " -n " + SingleQuoted(condition);
      for (const std::string& name : option.names) {
        // A name that starts with "--" becomes a -l long option and any other a -s short one; -x
        // marks a value that must follow and that is not completed as a file.
        line += name.starts_with("--") ? " -l " + name.substr(2) : " -s " + name.substr(1);
      }
      if (!option.choices.empty()) {
        line += " -x -a " + SingleQuoted(Joined(option.choices));
      } else if (option.wants_folder) {
        line += " -x -a '(__fish_complete_directories)'";
      } else if (option.takes_value) {
        line += " -x";
      }
      lines += line + " -d " + SingleQuoted(option.description) + "\n";
    }
    return lines;
  };
  // The condition "true" offers the program's options both before and after a command.
  script += options(top, "true");
  for (const CommandModel& command : commands) {
    script += complete + " -n __fish_use_subcommand -a " + command.name + " -d " +
              SingleQuoted(command.description) + "\n";
  }
  for (const CommandModel& command : commands) {
    const std::string condition = "__fish_seen_subcommand_from " + command.name;
    script += options(command, condition);
    if (command.takes_files) {
      script += complete + " -n " + SingleQuoted(condition) + " -F\n";
    }
  }
  return script;
}

}  // namespace

std::string ShellCompletion(const CLI::App& app, std::string_view shell) {
  const CommandModel top = ModelOf(app);
  std::vector<CommandModel> commands;
  for (const CLI::App* command : app.get_subcommands({})) {
    commands.push_back(ModelOf(*command));
  }
  if (shell == "bash") {
    return Bash(top, commands);
  }
  // Any shell name other than bash or zsh gets the fish script.
  return shell == "zsh" ? Zsh(top, commands) : Fish(top, commands);
}

}  // namespace cli
