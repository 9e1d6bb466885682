// Damaged databases, as the inspection finds them (a count that disagrees with the records
// present, a file cut inside a record, bytes after the last record): a command that reads
// prints what is there and says in one line what is odd, status 0; a command that writes
// refuses and writes nothing, unless --force, which saves and keeps the damaged file in
// DB.bak byte for byte; --force without that copy (--no-backup, or a DB.bak that cannot be
// written) is refused before the database is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::StoredRecord;

// Pictures that differ from each other and are mostly background, so that no command warns
// of a dark one.
std::vector<StoredRecord> Records(int count) {
  std::vector<StoredRecord> records;
  for (int i = 0; i < count; ++i) {
    records.push_back(
        StoredRecordOf("p" + std::to_string(i), logo_test::PictureWhere([i](int row, int column) {
                         return (row * 7 + column + i) % 5 == 0;
                       })));
  }
  return records;
}

std::string ListOf(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    list += std::to_string(i) + "\tp" + std::to_string(i) + '\n';
  }
  return list;
}

struct Damaged {
  std::string what;
  Bytes file;
  // The pictures the load reads.
  int present;
  // What is odd, as both the warning and the refusal say it.
  std::string damage;
  // check's report from the counts on.
  std::string check_report;
};

std::vector<Damaged> DamagedDatabases() {
  const Bytes header = logo_test::SampleHeader();
  Bytes cut_short = logo_test::DatabaseFileAsSaved(header, Records(43));
  cut_short.resize(logo::RecordsOffset(43) + 28 * logo::kRecordBytes);
  Bytes cut_inside = logo_test::DatabaseFileAsSaved(header, Records(3));
  cut_inside.resize(cut_inside.size() - 100);
  Bytes bytes_after = logo_test::DatabaseFileAsSaved(header, Records(3));
  bytes_after.insert(bytes_after.end(), 5, 0xEE);
  Bytes one_byte_after = logo_test::DatabaseFileAsSaved(header, {});
  one_byte_after.push_back(0);
  const std::string differs = "the header's count differs from the records present\n";
  return {
      {"counts disagree", cut_short, 28,
       "the header counts 43 pictures but 28 are present; the file may have been cut short",
       "records in the header: 43\nrecords present: 28\n" + differs + "1 thing odd\n"},
      {"more present than counted", logo_test::DatabaseFile(header, 2, Records(3)), 3,
       "the header counts 2 pictures but 3 are present",
       "records in the header: 2\nrecords present: 3\n" + differs + "1 thing odd\n"},
      {"cut inside a record", cut_inside, 2,
       "the header counts 3 pictures but 2 are present, and the file ends 58 bytes into picture "
       "2; the file may have been cut short",
       "records in the header: 3\nrecords present: 2\n" + differs +
           "a partial record of 58 bytes at the end is not read\n2 things odd\n"},
      {"bytes after the last record", bytes_after, 3, "5 bytes follow the last picture",
       "records in the header: 3\nrecords present: 3\n"
       "a partial record of 5 bytes at the end is not read\n1 thing odd\n"},
      {"a byte after an empty record list", one_byte_after, 0, "1 byte follows the record list",
       "records in the header: 0\nrecords present: 0\n"
       "a partial record of 1 bytes at the end is not read\n1 thing odd\n"},
  };
}

class DamagedDatabase : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    logo_test::WriteFile(dir_ / "picture.pbm", "P4\n72 14\n" + std::string(126, '\x0F'));
    logo_test::WriteFile(dir_ / "password", "secret\n");
    ::chmod((dir_ / "password").c_str(), 0600);
  }

  [[nodiscard]] std::string Prefix() const {
    return "logoscope-cli: " + DatabasePath().string() + ": ";
  }
  [[nodiscard]] std::string CheckSaysMore() const {
    return "logoscope-cli check " + DatabasePath().string() + " says more";
  }
  [[nodiscard]] std::filesystem::path BackupPath() const {
    return DatabasePath().string() + ".bak";
  }
};

// Each command that writes, with the arguments it needs after DB.
const std::vector<std::vector<std::string>> kWritingCommands = {
    {"add", "{DIR}/picture.pbm"}, {"rename", "0", "x"}, {"remove", "0"},
    {"move", "0", "1"},           {"text", "RETRO"},
};

std::vector<std::string> Line(const std::vector<std::string>& command,
                              const std::vector<std::string>& options = {}) {
  std::vector<std::string> line = {command[0]};
  line.insert(line.end(), options.begin(), options.end());
  line.push_back("{DB}");
  line.insert(line.end(), command.begin() + 1, command.end());
  return line;
}

TEST_F(DamagedDatabase, ReadingCommandsPrintWhatIsThereAndSayWhatIsOdd) {
  const std::vector<std::vector<std::string>> commands = {
      {"list"},
      {"list", "--json"},
      {"show", "0"},
      {"export", "0", "{DIR}/out.pbm", "--force"},
      {"export", "--all", "{DIR}/all", "--force"},
      {"sheet", "{DIR}/sheet.png", "--force"},
      {"sms", "0", "--network", "901-70"},
      {"send", "0", "--smsc", "127.0.0.1:9", "--system-id", "camp", "--to", "+9017012345",
       "--network", "901-70", "--password-file", "{DIR}/password", "--dry-run"},
  };
  for (const Damaged& damaged : DamagedDatabases()) {
    logo_test::WriteFile(DatabasePath(), damaged.file);
    const std::string warning = Prefix() + damaged.damage + " (" + CheckSaysMore() + ").\n";
    for (const std::vector<std::string>& command : commands) {
      // A database with no picture has no picture 0 to show, export or send, and no sheet.
      if (damaged.present == 0 &&
          ((command.size() > 1 && command[1] == "0") || command[0] == "sheet")) {
        continue;
      }
      SCOPED_TRACE(damaged.what + ": " + command[0] + " " + command[1 % command.size()]);
      const CliResult result = Run(Line(command));
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(result.err, warning);
      EXPECT_EQ(logo_test::ReadFile(DatabasePath()), damaged.file);
    }
    EXPECT_EQ(Run({"list", "{DB}"}).out, ListOf(damaged.present)) << damaged.what;
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));
  }
}

TEST_F(DamagedDatabase, CheckKeepsItsOwnReport) {
  for (const Damaged& damaged : DamagedDatabases()) {
    SCOPED_TRACE(damaged.what);
    logo_test::WriteFile(DatabasePath(), damaged.file);
    const CliResult result = Run({"check", "{DB}"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    const std::size_t counts = result.out.find("records in the header");
    ASSERT_NE(counts, std::string::npos) << result.out;
    EXPECT_EQ(result.out.substr(counts), damaged.check_report);
  }
}

TEST_F(DamagedDatabase, WritingCommandsRefuseUnlessForcedAndForcedKeepTheFileInTheBackup) {
  for (const Damaged& damaged : DamagedDatabases()) {
    for (const std::vector<std::string>& command : kWritingCommands) {
      if (damaged.present == 0 && command[0] != "add" && command[0] != "text") {
        continue;
      }
      SCOPED_TRACE(damaged.what + ": " + command[0]);
      logo_test::WriteFile(DatabasePath(), damaged.file);
      std::filesystem::remove(BackupPath());

      CliResult result = Run(Line(command));
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.err, Prefix() + damaged.damage + ", so nothing was saved (" +
                                CheckSaysMore() +
                                "; --force saves all the same and keeps the file as it is in " +
                                BackupPath().string() + ").\n");
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(logo_test::ReadFile(DatabasePath()), damaged.file);
      EXPECT_FALSE(std::filesystem::exists(BackupPath()));

      result = Run(Line(command, {"--force", "--no-backup"}));
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.err, "logoscope-cli: --no-backup excludes --force.\n");
      EXPECT_EQ(logo_test::ReadFile(DatabasePath()), damaged.file);

      result = Run(Line(command, {"--force"}));
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(logo_test::ReadFile(BackupPath()), damaged.file);
      // Saved, the database is whole again.
      EXPECT_EQ(Run({"check", "{DB}"}).status, 0);
    }
  }
}

// With --force, DB.bak is what keeps the damaged file: when it cannot be written (a folder
// stands at its path, which no rename replaces, root or not), nothing is saved.
TEST_F(DamagedDatabase, ForceRefusesWhenTheBackupCannotBeWritten) {
  const Bytes healthy = db_bytes_;
  for (const Damaged& damaged : DamagedDatabases()) {
    std::filesystem::create_directory(BackupPath());
    logo_test::WriteFile(BackupPath() / "kept", "an older copy's place");
    for (const std::vector<std::string>& command : kWritingCommands) {
      if (damaged.present == 0 && command[0] != "add" && command[0] != "text") {
        continue;
      }
      SCOPED_TRACE(damaged.what + ": " + command[0]);
      // The same for a whole database: --force asks for the copy.
      for (const Bytes& file : {damaged.file, healthy}) {
        logo_test::WriteFile(DatabasePath(), file);
        const CliResult result = Run(Line(command, {"--force"}));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "logoscope-cli: " + BackupPath().string() +
                                  ": it is a folder, not a file; --force needs the copy there, so "
                                  "nothing was saved.\n");
        EXPECT_EQ(logo_test::ReadFile(DatabasePath()), file);
        EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
                  (std::vector<std::string>{"LogoferryDB.PDB", "LogoferryDB.PDB.bak", "password",
                                            "picture.pbm"}));
        EXPECT_EQ(logo_test::NamesIn(BackupPath()), std::vector<std::string>{"kept"});
      }
    }
  }
}

// The command named in the line is one the shell takes as it stands.
TEST_F(DamagedDatabase, ThePathInTheHintIsQuotedForTheShellWhenItMustBe) {
  const std::filesystem::path path = dir_ / "my backup (old).PDB";
  logo_test::WriteFile(path, DamagedDatabases()[0].file);
  const CliResult result = Run({"list", path.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "logoscope-cli: " + path.string() +
                            ": the header counts 43 pictures but 28 are present; the file may "
                            "have been cut short (logoscope-cli check '" +
                            path.string() + "' says more).\n");
}

}  // namespace
}  // namespace cli_test
