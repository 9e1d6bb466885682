// Running the built logoscope-cli from a test: its arguments are passed through the shell
// quoted, its standard output and error are captured whole, and its exit status returned.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace cli_test {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& arguments);

// The same with folder as the working folder, for paths given as a user in it gives them.
CliResult RunCliIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments);

// The same for another program: logoscope-cli-pictures, or a copy of logoscope-cli; in folder
// when one is given.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder = {});

// Starts the built logoscope-cli with arguments as they are, its standard input and output on
// /dev/null and its standard error into the file err; its process id. For a test that acts
// while the command runs.
pid_t StartCli(const std::vector<std::string>& arguments, const std::filesystem::path& err);

// Waits for a command StartCli started to end; its wait status.
int WaitForCli(pid_t child);

// Waits, up to half a minute, until the file err holds exactly text: until a command has said
// what the test waits for, however slowly it started. Whether it does.
bool WaitUntilTold(const std::filesystem::path& err, const std::string& text);

// Bytes as text, for comparing outputs.
std::string TextOf(const logo_test::Bytes& bytes);

}  // namespace cli_test
