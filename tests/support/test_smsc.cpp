/*
 * Runs the Perl test SMSC as a child process and reads back what it recorded. The constructor
 * starts it, waits for the "port N" line on its standard output and keeps the port for Address.
 * Records waits for the process to end, which it does once the connection closes, then parses the
 * record file line by line. error_ holds why a start failed, and WaitForEnd, called from Records
 * and the destructor, reaps or kills the child.
 */
#include "tests/support/test_smsc.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace logo_test {
namespace {

// Reads one line from fd, waiting at most timeout for it.
std::optional<std::string> ReadLine(int fd, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string line;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd watched{fd, POLLIN, 0};
    // Waits in 100 ms slices, so the deadline is checked even when nothing arrives.
    if (poll(&watched, 1, 100) <= 0) {
      continue;
    }
    char c = 0;
    // Reads one byte at a time, so nothing after the newline is taken from the pipe.
    const ssize_t got = read(fd, &c, 1);
    if (got <= 0) {
      // End of file (the child exited or exec failed) or a read error.
      return std::nullopt;
    }
    if (c == '\n') {
      return line;
    }
    line += c;
  }
  return std::nullopt;
}

}  // namespace

std::string SmscRecord::Field(const std::string& name) const {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string("<none>") : found->second;
}

TestSmsc::TestSmsc(const Options& options) {
  std::vector<std::string> arguments = {"perl",       LOGOSCOPE_TEST_SMSC_SCRIPT,
                                        "--record",   (dir_ / "record").string(),
                                        "--mode",     options.mode,
                                        "--throttle", std::to_string(options.throttle)};
  // Optional arguments are passed only when set; an unset one is left to the script's default.
  if (!options.system_id.empty()) {
    arguments.insert(arguments.end(), {"--system-id", options.system_id});
  }
  if (options.password) {
    arguments.insert(arguments.end(), {"--password", *options.password});
  }
  if (!options.unknown.empty()) {
    arguments.insert(arguments.end(), {"--unknown", options.unknown});
  }
  int out[2];
  // O_CLOEXEC closes both pipe ends at exec. dup2 below makes a descriptor without that flag, so
  // only the child's standard output stays open into the script.
  if (pipe2(out, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; the parent then reads end of file and reports "(no line)".
    _exit(127);
  }
  // The parent drops its write end, so the pipe reports end of file once the child's copy closes.
  close(out[1]);
  const std::optional<std::string> line = ReadLine(out[0], std::chrono::seconds(20));
  close(out[0]);
  if (!line || !line->starts_with("port ")) {
    error_ = "the test SMSC did not start: " + line.value_or("(no line)");
    return;
  }
  // The text after "port " is the number; stoi throws if it does not start with digits.
  port_ = static_cast<std::uint16_t>(std::stoi(line->substr(5)));
}

TestSmsc::~TestSmsc() {
  WaitForEnd();
}

std::string TestSmsc::Address() const {
  return "127.0.0.1:" + std::to_string(port_);
}

void TestSmsc::WaitForEnd() {
  // There is nothing to wait for when no child was started or it was already reaped.
  if (pid_ <= 0) {
    return;
  }
  // It ends once the connection closes; one that is still waiting for a connection that will
  // not come is ended.
  for (int waited = 0; waited < 100; ++waited) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // After 100 tries of 50 ms, about five seconds, the child is killed and then reaped.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::vector<SmscRecord> TestSmsc::Records() {
  // Waits first, so the record file is complete before it is read.
  WaitForEnd();
  return RecordsSoFar();
}

std::vector<SmscRecord> TestSmsc::RecordsSoFar() const {
  std::vector<SmscRecord> records;
  std::ifstream in(dir_ / "record");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    SmscRecord record;
    // The text before the first tab is the command, and each later tab-separated field is
    // name=value. "bind\tsystem_id=x\tflag" gives command bind, system_id "x" and flag "". A
    // repeated name keeps its last value.
    std::getline(fields, record.command, '\t');
    std::string field;
    while (std::getline(fields, field, '\t')) {
      const std::size_t equals = field.find('=');
      record.fields[field.substr(0, equals)] =
          equals == std::string::npos ? std::string() : field.substr(equals + 1);
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<SmscRecord> TestSmsc::Records(const std::string& command) {
  std::vector<SmscRecord> all = Records();
  std::vector<SmscRecord> chosen;
  for (SmscRecord& record : all) {
    if (record.command == command) {
      chosen.push_back(std::move(record));
    }
  }
  return chosen;
}

}  // namespace logo_test
