// Files that are no backup database, named as the database to every command: each is refused
// with what is wrong, status 1, and stays byte for byte and time for time as it was; nothing
// is written beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;

struct Times {
  timespec modified{};
  timespec changed{};
};

Times TimesOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return {status.st_mtim, status.st_ctim};
}

bool operator==(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

class NotADatabase : public CliFixture {};

TEST_F(NotADatabase, EveryCommandRefusesItAndLeavesItAsItWas) {
  // A header of zeros but for the name field and the count.
  const auto header_with = [](bool name_terminated, std::uint16_t count, std::size_t size) {
    Bytes file(size, 0);
    std::fill(file.begin(), file.begin() + 32, 'N');
    if (name_terminated) {
      file[31] = 0;
    }
    if (size >= 78) {
      file[76] = static_cast<std::uint8_t>(count >> 8);
      file[77] = static_cast<std::uint8_t>(count & 0xFF);
    }
    return file;
  };
  struct File {
    std::string name;
    Bytes bytes;
    std::string reason;
  };
  const std::vector<File> files = {
      {"notes.txt", logo_test::BytesOf("not a picture\n"),
       "it is shorter than the 78 bytes of a database's header"},
      {"short.PDB", header_with(true, 0, 77),
       "it is shorter than the 78 bytes of a database's header"},
      {"unnamed.PDB", header_with(false, 0, 80), "its name field holds no zero byte"},
      {"list.PDB", header_with(true, 100, 80 + 158),
       "its record list of 100 entries runs past its end"},
      {"one.PDB", header_with(true, 1, 80), "its record list of 1 entry runs past its end"},
  };
  std::string pbm = "P4\n72 14\n" + std::string(126, '\x0F');
  logo_test::WriteFile(dir_ / "picture.pbm", pbm);
  // Each command with the arguments it needs after DB.
  const std::vector<std::vector<std::string>> commands = {{"list"},
                                                          {"show", "0"},
                                                          {"add", "{DIR}/picture.pbm"},
                                                          {"export", "0", "{DIR}/o.png"},
                                                          {"rename", "0", "x"},
                                                          {"remove", "0"},
                                                          {"move", "0", "0"},
                                                          {"text", "RETRO"},
                                                          {"sheet", "{DIR}/sheet.png"}};
  for (const File& file : files) {
    const std::filesystem::path path = dir_ / file.name;
    logo_test::WriteFile(path, file.bytes);
    const Times before = TimesOf(path);
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(file.name + " " + command[0]);
      std::vector<std::string> arguments = {command[0], path.string()};
      arguments.insert(arguments.end(), command.begin() + 1, command.end());
      const CliResult result = Run(arguments);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.err, "logoscope-cli: " + path.string() +
                                " is not a Logoferry backup database: " + file.reason + ".\n");
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(logo_test::ReadFile(path), file.bytes);
      const Times after = TimesOf(path);
      EXPECT_TRUE(after.modified == before.modified && after.changed == before.changed);
    }
  }
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "list.PDB", "notes.txt", "one.PDB",
                                      "picture.pbm", "short.PDB", "unnamed.PDB"}));
}

}  // namespace
}  // namespace cli_test
