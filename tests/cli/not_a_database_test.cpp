// Files that are no backup database, named as the database to every command: each is refused
// with what is wrong (a picture file as the kind it is), status 1, and stays byte for byte and
// time for time as it was; nothing is written beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::RunCommand;
using logo_test::ShellQuote;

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
  // Picture files of the kinds the import reads, written by the peers: named as the database
  // (add *.gif in a folder of pictures), each is that kind.
  std::string pbm = "P4\n72 14\n" + std::string(126, '\x0F');
  logo_test::WriteFile(dir_ / "picture.pbm", pbm);
  ASSERT_EQ(RunCommand("cd " + ShellQuote(dir_.Path().string()) +
                       " && convert picture.pbm clubmate.gif && convert picture.pbm clubmate.png"
                       " && ppmtobmp -bpp 1 picture.pbm > clubmate.bmp 2>/dev/null"
                       " && pbmtonokia -fmt NOL picture.pbm > clubmate.nol"),
            0)
      << "ImageMagick or netpbm could not write the test's pictures";
  struct File {
    std::string name;
    Bytes bytes;
    // What it is, for a picture; else why it is no database.
    std::string kind;
    std::string reason;
  };
  std::vector<File> files = {
      {"notes.txt", logo_test::BytesOf("not a picture\n"), "",
       "it is shorter than the 78 bytes of a database's header"},
      {"short.PDB", header_with(true, 0, 77), "",
       "it is shorter than the 78 bytes of a database's header"},
      {"unnamed.PDB", header_with(false, 0, 80), "", "its name field holds no zero byte"},
      {"list.PDB", header_with(true, 100, 80 + 158), "",
       "its record list of 100 entries runs past its end"},
      {"one.PDB", header_with(true, 1, 80), "", "its record list of 1 entry runs past its end"},
      {"clubmate.gif", {}, "a GIF picture", ""},
      {"clubmate.png", {}, "a PNG picture", ""},
      {"clubmate.bmp", {}, "a BMP picture", ""},
      {"clubmate.nol", {}, "an NOL operator logo", ""},
  };
  // Each command with the arguments it needs after DB.
  const std::vector<std::vector<std::string>> commands = {
      {"list"},
      {"show", "0"},
      {"add", "{DIR}/picture.pbm"},
      {"export", "0", "{DIR}/o.png"},
      {"rename", "0", "x"},
      {"remove", "0"},
      {"move", "0", "0"},
      {"check"},
      {"text", "RETRO"},
      {"sheet", "{DIR}/sheet.png"},
      {"sms", "0", "--network", "901-70"},
      {"send", "0", "--smsc", "127.0.0.1:9", "--system-id", "camp", "--to", "+9017012345",
       "--network", "901-70", "--dry-run"}};
  for (File& file : files) {
    const std::filesystem::path path = dir_ / file.name;
    if (file.kind.empty()) {
      logo_test::WriteFile(path, file.bytes);
    } else {
      file.bytes = logo_test::ReadFile(path);
    }
    const Times before = TimesOf(path);
    for (const std::vector<std::string>& command : commands) {
      // check reports what a file of a header's size holds, however odd (its own tests).
      if (command[0] == "check" && file.kind.empty() && file.bytes.size() >= 78) {
        continue;
      }
      SCOPED_TRACE(file.name + " " + command[0]);
      std::vector<std::string> arguments = {command[0], path.string()};
      arguments.insert(arguments.end(), command.begin() + 1, command.end());
      const CliResult result = Run(arguments);
      EXPECT_EQ(result.status, 1);
      if (file.kind.empty()) {
        EXPECT_EQ(result.err, "logoscope-cli: " + path.string() +
                                  " is not a Logoferry backup database: " + file.reason + ".\n");
      } else {
        const std::string hint =
            command[0] == "add" ? "; name the database first: logoscope-cli add DB FILE..." : ".";
        EXPECT_EQ(result.err, "logoscope-cli: " + path.string() + " is " + file.kind +
                                  ", not a Logoferry backup database" + hint + "\n");
      }
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(logo_test::ReadFile(path), file.bytes);
      const Times after = TimesOf(path);
      EXPECT_TRUE(after.modified == before.modified && after.changed == before.changed);
    }
  }
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "clubmate.bmp", "clubmate.gif",
                                      "clubmate.nol", "clubmate.png", "list.PDB", "notes.txt",
                                      "one.PDB", "picture.pbm", "short.PDB", "unnamed.PDB"}));
}

// A handheld's database may be named like a picture's signature; whole and exactly a
// database's shape, it is read as one. A damaged one so named is taken for the picture.
TEST_F(NotADatabase, ADatabaseNamedLikeAPictureIsReadAsOne) {
  Bytes header = logo_test::SampleHeader();
  const std::string name = "BMW logos";
  std::copy(name.begin(), name.end(), header.begin());
  header[name.size()] = 0;
  const std::filesystem::path path = dir_ / "bmw.PDB";
  logo_test::WriteFile(
      path, logo_test::DatabaseFile(header, 1, {StoredRecordOf("Isar", logo::LogoBitmap{})}));
  CliResult result = Run({"list", path.string()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "0\tIsar\n");
  result = Run({"rename", path.string(), "0", "Inn"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Run({"list", path.string()}).out, "0\tInn\n");

  logo_test::WriteFile(
      path, logo_test::DatabaseFile(header, 2, {StoredRecordOf("Isar", logo::LogoBitmap{})}));
  result = Run({"list", path.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "logoscope-cli: " + path.string() +
                            " is a BMP picture, not a Logoferry backup database.\n");
}

}  // namespace
}  // namespace cli_test
