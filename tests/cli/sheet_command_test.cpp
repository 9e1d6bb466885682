// logoscope-cli sheet: the PNG written, read back by netpbm; an existing file replaced only with
// --force; refusals that write nothing.
#include <gtest/gtest.h>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using SheetCommand = CliFixture;

// Width and height of a PNG as netpbm's pngtopam reads it, "W H".
std::string SizeOf(const std::filesystem::path& png) {
  const std::filesystem::path size = png.string() + ".size";
  const int status =
      logo_test::RunCommand("pngtopam " + logo_test::ShellQuote(png.string()) +
                            " | pamfile -size > " + logo_test::ShellQuote(size.string()));
  return status == 0 ? TextOf(logo_test::ReadFile(size)) : "unreadable";
}

TEST_F(SheetCommand, WritesTheSheetAndReplacesOneOnlyWithForce) {
  const std::filesystem::path out = dir_ / "sheet.png";
  const CliResult written = Run({"sheet", "{DB}", "{DIR}/sheet.png"});
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out + written.err, "");
  // Three fields of 222 x 48 side by side, each with its caption: 8 + 3 * 230 by 8 + 74.
  EXPECT_EQ(SizeOf(out), "698 82\n");

  const CliResult refused = Run({"sheet", "{DB}", "{DIR}/sheet.png", "--scale", "1"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, Expand({"logoscope-cli: {DIR}/sheet.png: the file exists; --force "
                                 "replaces it.\n"})[0]);
  EXPECT_EQ(SizeOf(out), "698 82\n");

  const CliResult forced =
      Run({"sheet", "{DB}", "{DIR}/sheet.png", "--scale", "1", "--columns", "1", "--force"});
  ASSERT_EQ(forced.status, 0) << forced.err;
  // One column of three fields of 74 x 16: 8 + 82 by 8 + 3 * 42.
  EXPECT_EQ(SizeOf(out), "90 134\n");
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_);
}

TEST_F(SheetCommand, RefusalsWriteNothing) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"sheet", "{DIR}/missing.PDB", "{DIR}/sheet.png"},
       1,
       "logoscope-cli: {DIR}/missing.PDB: cannot read it: No such file or directory."},
      {{"sheet", "{DB}", "{DIR}/sheet.png", "--scale", "0"},
       2,
       "logoscope-cli: --scale: Value 0 not in range 1 to 8."},
      {{"sheet", "{DB}", "{DIR}/sheet.png", "--columns", "0"},
       2,
       "logoscope-cli: --columns: Value 0 not in range 1 to 65535."},
      {{"sheet", "{DB}"}, 2, "logoscope-cli: OUT is required."},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir_ / "sheet.png");
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, Expand({c.err})[0] + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "sheet.png"));
    EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_);
  }
}

}  // namespace
}  // namespace cli_test
