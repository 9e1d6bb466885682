// Running the built logoscope-cli from a test: its arguments are passed through the shell
// quoted, its standard output and error are captured whole, and its exit status returned.
#pragma once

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

// Bytes as text, for comparing outputs.
std::string TextOf(const logo_test::Bytes& bytes);

}  // namespace cli_test
