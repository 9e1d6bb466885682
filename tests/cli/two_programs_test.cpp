// logoscope-cli runs the database commands itself, without the picture layer, and hands every
// other line to logoscope-cli-pictures: the user must see one program either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

const std::vector<std::string> kDatabaseCommands = {"list", "rename", "remove", "move", "check"};

class TwoPrograms : public CliFixture {};

// What logoscope-cli answers itself, the whole command line answers the same, byte for byte:
// the help of each database command, and a line each of them refuses.
TEST_F(TwoPrograms, TheDatabaseCommandsAnswerAsTheWholeCommandLineDoes) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& command : kDatabaseCommands) {
    lines.push_back({command, "--help"});
    lines.push_back(Expand({command, "{DB}", "x", "--frob"}));
  }
  lines.push_back(Expand({"list", "{DB}", "--json"}));
  for (const std::vector<std::string>& line : lines) {
    SCOPED_TRACE(line[0] + " " + line[1]);
    const CliResult own = RunCli(line);
    const CliResult whole = RunProgram(LOGOSCOPE_CLI_PICTURES, line);
    EXPECT_EQ(own.status, whole.status);
    EXPECT_EQ(own.out, whole.out);
    EXPECT_EQ(own.err, whole.err);
  }
}

// The point of the split: the database commands' program loads no Qt library and no
// libsmpp34, while the whole command line loads both (the dynamic loader lists what a program
// would load).
TEST(TwoProgramsLoading, OnlyThePicturesProgramLoadsQt) {
  const auto loaded = [](const std::string& program) {
    const logo_test::ScratchFolder dir;
    const int status =
        logo_test::RunCommand("LD_TRACE_LOADED_OBJECTS=1 " + logo_test::ShellQuote(program) + " >" +
                              logo_test::ShellQuote((dir / "libraries").string()));
    EXPECT_EQ(status, 0) << program;
    return TextOf(logo_test::ReadFile(dir / "libraries"));
  };
  const std::string own = loaded(LOGOSCOPE_CLI);
  const std::string whole = loaded(LOGOSCOPE_CLI_PICTURES);
  EXPECT_NE(own.find("libc.so"), std::string::npos) << own;
  EXPECT_EQ(own.find("libQt6"), std::string::npos) << own;
  EXPECT_NE(whole.find("libQt6Gui"), std::string::npos) << whole;
  // Nor libsmpp34, which only send needs.
  EXPECT_EQ(own.find("libsmpp34"), std::string::npos) << own;
  EXPECT_NE(whole.find("libsmpp34"), std::string::npos) << whole;
}

// Reached through a symbolic link, logoscope-cli still finds the other program beside its own
// file; a copy without it runs the database commands and says, for the rest, what it could
// not run, with status 1.
TEST_F(TwoPrograms, TheOtherProgramIsFoundBesideTheRealFile) {
  std::filesystem::create_symlink(LOGOSCOPE_CLI, dir_ / "linked-cli");
  const CliResult linked = RunProgram((dir_ / "linked-cli").string(), {"--version"});
  EXPECT_EQ(linked.status, 0) << linked.err;
  EXPECT_EQ(linked.out, "logoscope-cli " LOGOSCOPE_VERSION "\n");

  std::filesystem::create_directory(dir_ / "alone");
  std::filesystem::copy_file(LOGOSCOPE_CLI, dir_ / "alone" / "logoscope-cli");
  const std::string alone = (dir_ / "alone" / "logoscope-cli").string();
  const CliResult list = RunProgram(alone, Expand({"list", "{DB}"}));
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, RunCli(Expand({"list", "{DB}"})).out);
  for (const std::vector<std::string>& line :
       {Expand({"show", "{DB}", "0"}), std::vector<std::string>{"--help"}}) {
    SCOPED_TRACE(line[0]);
    const CliResult refused = RunProgram(alone, line);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.starts_with("logoscope-cli: ")) << refused.err;
    EXPECT_TRUE(refused.err.ends_with(
        "/logoscope-cli-pictures: couldn't run it: No such file or directory.\n"))
        << refused.err;
  }
}

}  // namespace
}  // namespace cli_test
