// export --all: one file a picture, named after it, safe and unique; nothing written over
// without --force.
#include <gtest/gtest.h>

#include <set>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::ReadFile;

class ExportAll : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    std::vector<logo_test::StoredRecord> records;
    for (const std::string name : {"Home", "home", "", "a/b:c", ".x", "2", "Caf\xE9"}) {
      logo::LogoBitmap picture;
      picture.SetPixel(0, static_cast<int>(records.size()));
      records.push_back(StoredRecordOf(name, picture));
    }
    logo_test::WriteFile(DatabasePath(),
                         logo_test::DatabaseFile(logo_test::SampleHeader(), 7, records));
  }

  std::set<std::string> FilesIn(const std::filesystem::path& folder) const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(ExportAll, NamesFilesAfterThePicturesSafelyAndUniquely) {
  const CliResult result = Run({"export", "{DB}", "--all", "{DIR}/out", "--format", "WBMP"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(FilesIn(dir_ / "out"),
            (std::set<std::string>{"Home-0.wbmp", "home-1.wbmp", "2.wbmp", "a_b_c.wbmp", "_x.wbmp",
                                   "2-5.wbmp", "Caf\xC3\xA9.wbmp"}));
  // Each file holds its own picture: picture k has its one dark pixel in column k, which in
  // WBMP's colours is the one 0 bit of the first row.
  const std::pair<const char*, int> files[] = {{"Home-0.wbmp", 0}, {"2.wbmp", 2}, {"2-5.wbmp", 5}};
  for (const auto& [name, column] : files) {
    const logo_test::Bytes wbmp = ReadFile(dir_ / "out" / name);
    ASSERT_EQ(wbmp.size(), 130u) << name;
    EXPECT_EQ(wbmp[4], static_cast<std::uint8_t>(~(0x80u >> column))) << name;
  }
}

TEST_F(ExportAll, WritesPngByDefaultAndReplacesOnlyWithForce) {
  ASSERT_EQ(Run({"export", "{DB}", "--all", "{DIR}/out"}).status, 0);
  EXPECT_EQ(FilesIn(dir_ / "out").size(), 7u);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "_x.png"));

  logo_test::WriteFile(dir_ / "out" / "_x.png", "mine");
  std::filesystem::remove(dir_ / "out" / "Home-0.png");
  const CliResult refused = Run({"export", "{DB}", "--all", "{DIR}/out"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(
      refused.err,
      Expand({"logoscope-cli: {DIR}/out/home-1.png: the file exists; --force replaces it.\n"})[0]);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out" / "Home-0.png"));
  EXPECT_EQ(ReadFile(dir_ / "out" / "_x.png"), logo_test::BytesOf("mine"));

  const CliResult forced = Run({"export", "--force", "{DB}", "--all", "{DIR}/out"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(FilesIn(dir_ / "out").size(), 7u);
  EXPECT_NE(ReadFile(dir_ / "out" / "_x.png"), logo_test::BytesOf("mine"));
}

// With the system's reason: a missing parent folder, a file where one should be; a file
// in the way is told as one.
TEST_F(ExportAll, AFolderThatCannotBeMadeIsTold) {
  logo_test::WriteFile(dir_ / "file", "not a folder");
  for (const auto& [folder, reason] : std::vector<std::pair<std::string, std::string>>{
           {"{DIR}/file", "it is a file, not a folder"},
           {"{DIR}/missing/out", "cannot make this folder: No such file or directory"},
           {"{DIR}/file/out", "cannot make this folder: Not a directory"}}) {
    const CliResult result = Run({"export", "{DB}", "--all", folder});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, Expand({"logoscope-cli: " + folder + ": " + reason + ".\n"})[0]);
  }
}

}  // namespace
}  // namespace cli_test
