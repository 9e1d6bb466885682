#include "tests/cli/cli_run.h"

namespace cli_test {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

CliResult RunCli(const std::vector<std::string>& arguments) {
  return RunProgram(LOGOSCOPE_CLI, arguments);
}

CliResult RunCliIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  return RunProgram(LOGOSCOPE_CLI, arguments, folder);
}

CliResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder) {
  const logo_test::ScratchFolder capture;
  std::string command;
  if (!folder.empty()) {
    command = "cd " + ShellQuote(folder.string()) + " && ";
  }
  command += ShellQuote(program);
  for (const std::string& argument : arguments) {
    command += ' ';
    command += ShellQuote(argument);
  }
  command += " >" + ShellQuote((capture / "out").string()) + " 2>" +
             ShellQuote((capture / "err").string()) + " </dev/null";
  CliResult result;
  result.status = RunCommand(command);
  result.out = TextOf(ReadFile(capture / "out"));
  result.err = TextOf(ReadFile(capture / "err"));
  return result;
}

std::string TextOf(const logo_test::Bytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace cli_test
