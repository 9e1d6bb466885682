// The declaration function of every command, each defined in the command's own file
// (list_command.cpp defines DeclareList, ...) and listed once, in database_commands.h or
// command_table.cpp.
#pragma once

#include <memory>

#include "cli/command.h"

namespace cli {

std::unique_ptr<Command> DeclareList(CLI::App& subcommand);
std::unique_ptr<Command> DeclareShow(CLI::App& subcommand);
std::unique_ptr<Command> DeclareAdd(CLI::App& subcommand);
std::unique_ptr<Command> DeclareExport(CLI::App& subcommand);
std::unique_ptr<Command> DeclareRename(CLI::App& subcommand);
std::unique_ptr<Command> DeclareRemove(CLI::App& subcommand);
std::unique_ptr<Command> DeclareMove(CLI::App& subcommand);
std::unique_ptr<Command> DeclareCheck(CLI::App& subcommand);
std::unique_ptr<Command> DeclareText(CLI::App& subcommand);
std::unique_ptr<Command> DeclareSheet(CLI::App& subcommand);
std::unique_ptr<Command> DeclareNew(CLI::App& subcommand);
std::unique_ptr<Command> DeclareSms(CLI::App& subcommand);
std::unique_ptr<Command> DeclareSend(CLI::App& subcommand);

}  // namespace cli
