// Every refusal of every command, as one table: the status, the one line on standard error,
// nothing on standard output, and the database byte-identical afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

struct Refusal {
  std::vector<std::string> arguments;
  int status;
  std::string err;  // the whole of standard error, "{DB}" and "{DIR}" expanded
};

class Refusals : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    logo_test::WriteFile(dir_ / "short.PDB", logo_test::Bytes(77, 0));
    logo_test::WriteFile(dir_ / "text.txt", "not a picture\n");
    std::filesystem::create_directory(dir_ / "folder");
  }

  void Check(const std::vector<Refusal>& table) {
    for (const Refusal& refusal : table) {
      const CliResult result = Run(refusal.arguments);
      std::string line;
      for (const std::string& argument : refusal.arguments) {
        line += argument + ' ';
      }
      EXPECT_EQ(result.status, refusal.status) << line;
      EXPECT_EQ(result.err, Expand({refusal.err})[0] + "\n") << line;
      EXPECT_EQ(result.out, "") << line;
      EXPECT_EQ(logo_test::ReadFile(db()), db_bytes_) << line;
      EXPECT_FALSE(std::filesystem::exists(dir_ / "LogoferryDB.PDB.bak")) << line;
    }
  }
};

TEST_F(Refusals, UsageErrorsEndWithStatus2) {
  Check({
      {{}, 2, "logoscope-cli: a command is needed (logoscope-cli --help lists them)."},
      {{"frobnicate", "{DB}"},
       2,
       "logoscope-cli: 'frobnicate' is not a command (logoscope-cli --help lists them)."},
      {{"list"}, 2, "logoscope-cli: DB is required."},
      {{"list", "--frob", "{DB}"},
       2,
       "logoscope-cli: The following argument was not expected: --frob."},
      {{"show", "{DB}", "x"},
       2,
       "logoscope-cli: INDEX: 'x' is not a picture index (0, 1, 2, ...)."},
      {{"show", "{DB}", "-1"},
       2,
       "logoscope-cli: INDEX: '-1' is not a picture index (0, 1, 2, ...)."},
      {{"show", "{DB}", "+1"},
       2,
       "logoscope-cli: INDEX: '+1' is not a picture index (0, 1, 2, ...)."},
  });
}

TEST_F(Refusals, UnreadableDatabasesEndWithStatus1) {
  for (const std::string command : {"list", "show"}) {
    std::vector<std::string> extra;
    if (command == "show") {
      extra = {"0"};
    }
    auto with = [&](std::string db) {
      std::vector<std::string> arguments = {command, std::move(db)};
      arguments.insert(arguments.end(), extra.begin(), extra.end());
      return arguments;
    };
    Check({
        {with("{DIR}/missing.PDB"), 1,
         "logoscope-cli: {DIR}/missing.PDB: Couldn't open LogoferryDB.PDB file for reading."},
        {with("{DIR}/folder"), 1,
         "logoscope-cli: {DIR}/folder: Couldn't open LogoferryDB.PDB file for reading."},
        {with("{DIR}/short.PDB"), 1,
         "logoscope-cli: {DIR}/short.PDB: LogoferryDB.PDB is too short to be a Logoferry backup "
         "database."},
    });
  }
}

TEST_F(Refusals, MissingPicturesEndWithStatus1) {
  Check({
      {{"show", "{DB}", "3"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 3."},
      {{"show", "{DB}", "99999999999"},
       1,
       "logoscope-cli: {DB}: it holds 3 pictures, so there is no picture 99999999999."},
      {{"show", "{DIR}/text.txt"}, 1, "logoscope-cli: {DIR}/text.txt: No valid Pix file."},
      {{"show", "{DIR}/missing.nol"}, 1, "logoscope-cli: {DIR}/missing.nol: Couldn't open file."},
  });
}

}  // namespace
}  // namespace cli::testing
