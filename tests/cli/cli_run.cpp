/*
 * Runs the built logoscope-cli, or another program, through the shell and collects what it said.
 * RunProgram builds one command line of quoted arguments, sends standard output and error to files
 * in a fresh scratch folder and reads them back once the command ends; RunCli and RunCliIn pass
 * LOGOSCOPE_CLI to it. StartCli, WaitUntilTold and WaitForCli serve a test that acts while a
 * command runs: start it, poll its error file, then reap it.
 */
#include "tests/cli/cli_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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
  // An empty folder keeps the test's own working folder.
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

pid_t StartCli(const std::vector<std::string>& arguments, const std::filesystem::path& err) {
  const pid_t child = ::fork();
  if (child == 0) {
    // This runs only in the child, between fork and exec; err is emptied first, so it holds only
    // this command's words.
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(fd, 2);
    std::vector<char*> argv;
    std::string program = LOGOSCOPE_CLI;
    argv.push_back(program.data());
    // execv takes char*, so the arguments are copied into strings the child may hand out.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  return child;
}

int WaitForCli(pid_t child) {
  int status = 0;
  // A wait cut short by a signal is retried; any other failure gives -1.
  while (::waitpid(child, &status, 0) != child) {
    if (errno != EINTR) {
      return -1;
    }
  }
  return status;
}

bool WaitUntilTold(const std::filesystem::path& err, const std::string& text) {
  // 600 tries of 50 ms give the half minute.
  constexpr int kTries = 600;  // of 50 ms each
  for (int tries = 0; tries < kTries; ++tries) {
    // Only the exact text counts, so a message still being written keeps the wait going.
    if (std::filesystem::exists(err) && TextOf(ReadFile(err)) == text) {
      return true;
    }
    ::usleep(50'000);
  }
  return false;
}

std::string TextOf(const logo_test::Bytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace cli_test
