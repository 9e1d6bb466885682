// Progress on long work: one line on standard error, rewritten in place and cleared at the
// end, when standard error is a terminal (a pseudo-terminal the test makes) and the work has
// taken a while; never into a file or a pipe, nor with --quiet. --verbose says what was done.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

// Where a run's standard error goes: a terminal (a pseudo-terminal made for it), a file or a
// pipe.
enum class StandardError { kTerminal, kFile, kPipe };

struct RunOutcome {
  int status = -1;
  // What reached standard error.
  std::string err;
};

// Runs logoscope-cli with arguments in folder, its standard output into the file out and
// its standard error as told, with the environment's variables and those of environment
// ("NAME=VALUE"). The arguments go to the program directly, as many as the system takes,
// with no shell between.
RunOutcome RunWithStandardErrorOn(StandardError kind, const std::vector<std::string>& arguments,
                                  const std::filesystem::path& folder,
                                  const std::filesystem::path& out,
                                  const std::vector<std::string>& environment = {}) {
  RunOutcome run;
  int reader = -1;
  int writer = -1;
  if (kind == StandardError::kTerminal) {
    if (openpty(&reader, &writer, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
      return run;
    }
  } else if (kind == StandardError::kPipe) {
    int ends[2];
    if (pipe(ends) != 0) {
      ADD_FAILURE() << "no pipe: " << std::strerror(errno);
      return run;
    }
    reader = ends[0];
    writer = ends[1];
  } else {
    writer = open((folder / "err.file").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(LOGOSCOPE_CLI));
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null_fd = open("/dev/null", O_RDONLY);
    if (out_fd < 0 || null_fd < 0 || chdir(folder.c_str()) != 0 || dup2(null_fd, 0) < 0 ||
        dup2(out_fd, 1) < 0 || dup2(writer, 2) < 0) {
      _exit(127);
    }
    if (reader >= 0) {
      close(reader);
    }
    for (const std::string& variable : environment) {
      putenv(const_cast<char*>(variable.c_str()));
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(writer);
  if (reader >= 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(reader, buffer, sizeof buffer);
      if (got > 0) {
        run.err.append(buffer, static_cast<std::size_t>(got));
      } else if (got < 0 && errno == EINTR) {
        continue;
      } else {
        break;  // the end of the pipe, or EIO once the child has closed the terminal
      }
    }
    close(reader);
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (kind == StandardError::kFile) {
    run.err = TextOf(ReadFile(folder / "err.file"));
  }
  return run;
}

class Progress : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    logo_test::WriteFile(dir_ / "a.pbm", "P4\n72 14\n" + std::string(126, '\0'));
    ASSERT_EQ(RunCommand("cd " + ShellQuote(dir_.Path().string()) +
                         " && pbmtonokia -fmt NOL a.pbm > a.nol"),
              0);
    // One file named many times is added as many times: enough work for a second or so.
    large_add_ = {"add", "--no-backup", "LogoferryDB.PDB"};
    large_add_.insert(large_add_.end(), kPictures, "a.nol");
  }

  static constexpr std::size_t kPictures = 65'000;
  std::vector<std::string> large_add_;
};

TEST_F(Progress, ALargeAddShowsOneLineOnATerminalAndClearsIt) {
  const RunOutcome outcome =
      RunWithStandardErrorOn(StandardError::kTerminal, large_add_, dir_.Path(), dir_ / "out");
  const std::string& terminal = outcome.err;
  EXPECT_EQ(outcome.status, 0) << terminal;
  EXPECT_EQ(TextOf(ReadFile(dir_ / "out")), "");
  // Redrawn in place: each state begins with a carriage return and none ends a line.
  EXPECT_NE(terminal.find("\radding pictures: "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find(" of 65,000"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find('\n'), std::string::npos) << terminal;
  // Cleared at the end: the last state is overwritten by blanks, the cursor back at the start.
  ASSERT_FALSE(terminal.empty());
  const std::size_t last = terminal.rfind('\r', terminal.size() - 2);
  EXPECT_TRUE(terminal.ends_with('\r'));
  EXPECT_EQ(terminal.substr(last + 1, terminal.size() - last - 2),
            std::string(terminal.size() - last - 2, ' '));
  const std::string list = Run({"list", "{DB}"}).out;
  EXPECT_EQ(static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')), kPictures + 3);
}

TEST_F(Progress, NoneWithQuietNorIntoAFileOrAPipe) {
  std::vector<std::string> quiet = large_add_;
  quiet.insert(quiet.begin() + 1, "--quiet");
  struct Case {
    StandardError kind;
    const std::vector<std::string>& arguments;
    std::string what;
  };
  for (const Case& c : {Case{StandardError::kTerminal, quiet, "--quiet on a terminal"},
                        Case{StandardError::kFile, large_add_, "a file"},
                        Case{StandardError::kPipe, large_add_, "a pipe"}}) {
    logo_test::WriteFile(DatabasePath(), db_bytes_);
    const RunOutcome outcome =
        RunWithStandardErrorOn(c.kind, c.arguments, dir_.Path(), dir_ / "out");
    EXPECT_EQ(outcome.status, 0) << c.what;
    EXPECT_EQ(outcome.err, "") << c.what;
  }
}

// The line's state as drawn last before it was cleared, and whether it was cleared: the
// terminal's text ends with blanks over the last state and a carriage return.
void ExpectDrawnAndCleared(const std::string& terminal, const std::string& what,
                           const std::string& total) {
  EXPECT_NE(terminal.find("\r" + what + ": "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find(" of " + total), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find('\n'), std::string::npos) << terminal;
  ASSERT_TRUE(terminal.ends_with('\r')) << terminal;
  const std::size_t last = terminal.rfind('\r', terminal.size() - 2);
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(terminal.substr(last + 1, terminal.size() - last - 2),
            std::string(terminal.size() - last - 2, ' '));
}

// check and the save of a large database are quick on a local disk, far below the half
// second after which progress shows; LOGOSCOPE_PROGRESS_DELAY=0 shows it at once.
TEST_F(Progress, CheckAndTheSaveOfALargeDatabaseOnATerminal) {
  ASSERT_EQ(
      RunWithStandardErrorOn(StandardError::kFile, large_add_, dir_.Path(), dir_ / "out").status,
      0);
  const std::vector<std::string> at_once = {"LOGOSCOPE_PROGRESS_DELAY=0"};
  const RunOutcome check = RunWithStandardErrorOn(
      StandardError::kTerminal, {"check", "LogoferryDB.PDB"}, dir_.Path(), dir_ / "out", at_once);
  EXPECT_EQ(check.status, 0) << check.err;
  ExpectDrawnAndCleared(check.err, "checking the database", "65,003");
  EXPECT_NE(TextOf(ReadFile(dir_ / "out")).find("records present: 65003\n"), std::string::npos);

  const RunOutcome rename =
      RunWithStandardErrorOn(StandardError::kTerminal, {"rename", "LogoferryDB.PDB", "0", "x"},
                             dir_.Path(), dir_ / "out", at_once);
  EXPECT_EQ(rename.status, 0) << rename.err;
  ExpectDrawnAndCleared(rename.err, "writing the database", "65,003");
  EXPECT_NE(Run({"show", "{DB}", "0", "--json"}).out.find("\"name\":\"x\""), std::string::npos);

  // Never into a pipe, nor with --quiet.
  struct Case {
    StandardError kind;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string what;
  };
  for (const Case& c : std::vector<Case>{
           {StandardError::kPipe, {"check", "LogoferryDB.PDB"}, at_once, "check into a pipe"},
           {StandardError::kPipe, {"rename", "LogoferryDB.PDB", "0", "y"}, at_once, "a pipe"},
           {StandardError::kTerminal,
            {"--quiet", "rename", "LogoferryDB.PDB", "0", "y"},
            at_once,
            "--quiet"},
       }) {
    const RunOutcome outcome =
        RunWithStandardErrorOn(c.kind, c.arguments, dir_.Path(), dir_ / "out", c.environment);
    EXPECT_EQ(outcome.status, 0) << c.what;
    EXPECT_EQ(outcome.err, "") << c.what;
  }
}

TEST_F(Progress, VerboseSaysWhatWasDone) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"add", "--verbose", "{DB}", "{DIR}/a.nol", "{DIR}/a.pbm"},
            "added 2 pictures; the database holds 5\n"},
           {{"-v", "rename", "{DB}", "3", "Caf\xC3\xA9 \\ 2"},
            "renamed picture 3 to 'Caf\xC3\xA9 \\\\ 2'\n"},
           {{"move", "{DB}", "04", "0", "-v"}, "moved picture 04 to 0\n"},
           {{"move", "{DB}", "1", "1", "-v"},
            "picture 1 is where it is to go; nothing was written\n"},
           {{"remove", "{DB}", "0", "1", "0", "-v"}, "removed 2 pictures; the database holds 3\n"},
           // The all-dark picture is warned of, as export warns of every mostly dark one.
           {{"export", "-v", "{DB}", "--all", "{DIR}/out"},
            "logoscope-cli: Dark is mostly dark; if it shows the wrong way round, add --invert.\n"
            "wrote 3 pictures into {DIR}/out\n"},
           {{"export", "-v", "{DB}", "1", "{DIR}/one.nol"}, "wrote picture 1 to {DIR}/one.nol\n"},
           {{"sheet", "-v", "{DB}", "{DIR}/sheet.png"}, "drew 3 pictures into {DIR}/sheet.png\n"},
           // Success stays silent without it.
           {{"rename", "{DB}", "0", "x"}, ""},
       }) {
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.status, 0) << c.err << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, Expand({c.err})[0]);
  }
}

}  // namespace
}  // namespace cli_test
