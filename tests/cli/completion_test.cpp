// The shell completions as `cmake --install` puts them under a prefix, loaded in the shells
// themselves (Debian's bash with its bash-completion, zsh and fish): bash completes commands
// and an option's values, zsh and fish load the files without an error, and fish completes
// from them too.
#include <gtest/gtest.h>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunCommand("cmake --install " + ShellQuote(LOGOSCOPE_BUILD_DIR) + " --prefix " +
                         ShellQuote((prefix_ / "usr").string()) + " >/dev/null"),
              0);
  }

  // What the shell command prints, run through sh; its status must be 0.
  std::string Output(const std::string& command) {
    const std::filesystem::path out = prefix_ / "out";
    EXPECT_EQ(RunCommand(command + " >" + ShellQuote(out.string()) + " 2>&1"), 0) << command;
    return TextOf(ReadFile(out));
  }

  // bash's completions of line (the cursor at its end), one a line, sorted.
  std::string BashCompletes(const std::string& line) {
    const std::string script =
        "source /usr/share/bash-completion/bash_completion\n"
        "source " +
        ShellQuote((Installed() / "bash-completion/completions/logoscope-cli").string()) +
        "\n"
        "COMP_LINE=" +
        ShellQuote(line) +
        "; COMP_POINT=${#COMP_LINE}\n"
        "read -ra COMP_WORDS <<<\"$COMP_LINE\"\n"
        "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
        "_logoscope_cli logoscope-cli \"${COMP_WORDS[COMP_CWORD]}\" "
        "\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\" | sort\n";
    logo_test::WriteFile(prefix_ / "complete.bash", script);
    return Output("bash " + ShellQuote((prefix_ / "complete.bash").string()));
  }

  [[nodiscard]] std::filesystem::path Installed() const { return prefix_ / "usr/share"; }

  logo_test::ScratchFolder prefix_;
};

TEST_F(Completion, BashCompletesCommandsAndValues) {
  EXPECT_EQ(BashCompletes("logoscope-cli ex"), "export\n");
  EXPECT_EQ(BashCompletes("logoscope-cli export --format "),
            "bmp\nncg\nngg\nnlm\nnol\notb\npbm\npng\nwbmp\n");
  EXPECT_EQ(BashCompletes("logoscope-cli export --nlm-type c"), "caller\n");
  EXPECT_EQ(BashCompletes("logoscope-cli text --align r"), "right\n");
  EXPECT_EQ(BashCompletes("logoscope-cli list --js"), "--json\n");
  EXPECT_EQ(BashCompletes("logoscope-cli --comp"), "--completion\n");
}

TEST_F(Completion, ZshAndFishLoadTheirFiles) {
  const std::string zsh = (Installed() / "zsh/vendor-completions/_logoscope-cli").string();
  EXPECT_EQ(Output("zsh -n " + ShellQuote(zsh)), "");
  // Loaded as zsh loads it: from fpath by compinit, for the command it names.
  EXPECT_EQ(
      Output("zsh -fc " +
             ShellQuote("fpath=(" + ShellQuote((Installed() / "zsh/vendor-completions").string()) +
                        " $fpath); autoload -Uz compinit; compinit -u -D; "
                        "print -r -- $_comps[logoscope-cli]")),
      "_logoscope-cli\n");

  const std::string fish = (Installed() / "fish/vendor_completions.d/logoscope-cli.fish").string();
  EXPECT_EQ(Output("fish --no-config -n " + ShellQuote(fish)), "");
  const std::string completes =
      Output("fish --no-config -c " +
             ShellQuote("source " + ShellQuote(fish) + "; complete -C 'logoscope-cli ex'"));
  EXPECT_TRUE(completes.starts_with("export\t")) << completes;
  const std::string formats = Output(
      "fish --no-config -c " +
      ShellQuote("source " + ShellQuote(fish) + "; complete -C 'logoscope-cli export --format w'"));
  EXPECT_TRUE(formats.starts_with("wbmp")) << formats;
}

}  // namespace
}  // namespace cli_test
