// The save of the commands that write, called in the test's own process so that the database
// can be changed between the command's load and its save: the command answers the window's
// question No, says so in its own words, and leaves the database and DB.bak as they were.
#include "cli/database_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli_user_interface.h"
#include "logo/backup_database.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/captured_standard_error.h"

namespace cli_test {
namespace {

using logo_test::Bytes;
using logo_test::CapturedStandardError;
using logo_test::ReadFile;

class DatabaseSave : public CliFixture {
 protected:
  [[nodiscard]] std::filesystem::path BackupPath() const { return dir_ / "LogoferryDB.PDB.bak"; }
};

TEST_F(DatabaseSave, ADatabaseChangedAfterTheLoadIsNotOverwrittenAndDbBakStaysAsItWas) {
  struct Case {
    std::string what;
    cli::Backup backup;
    std::optional<Bytes> older_backup;  // DB.bak before the command; none when absent
    bool changed;                       // another program writes DB between load and save
  };
  const Bytes older = logo_test::BytesOf("older");
  const Bytes theirs = logo_test::DatabaseFile(logo_test::SampleHeader(), 1,
                                               {StoredRecordOf("synced", PatternPicture())});
  for (const Case& c : {
           Case{"changed, an older DB.bak", cli::Backup::kKeep, older, true},
           Case{"changed, no DB.bak", cli::Backup::kKeep, std::nullopt, true},
           Case{"changed, --no-backup", cli::Backup::kSkip, older, true},
           // The same steps on a database nobody changed save, with the copy.
           Case{"unchanged", cli::Backup::kKeep, older, false},
       }) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::filesystem::remove(BackupPath());
    if (c.older_backup) {
      logo_test::WriteFile(BackupPath(), *c.older_backup);
    }
    cli::CliUserInterface ui;
    logo::DatabaseState state;
    logo::LogoStore store;
    ASSERT_TRUE(logo::LoadDatabaseAt(DatabasePath().string(), state, store, ui));
    store.collection.AppendRecord("ours", PatternPicture());
    if (c.changed) {
      logo_test::WriteFile(DatabasePath(), theirs);
    }

    const CapturedStandardError err;
    const bool saved =
        cli::SaveWithBackup(state, store.collection, cli::SaveOptions{c.backup}, nullptr);

    if (!c.changed) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(err.Text(), "");
      EXPECT_NE(ReadFile(DatabasePath()), db_bytes_);
      EXPECT_EQ(ReadFile(BackupPath()), db_bytes_);
      continue;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(err.Text(), "logoscope-cli: " + DatabasePath().string() +
                              ": another program changed the database after logoscope-cli read "
                              "it, so nothing was saved.\n");
    EXPECT_EQ(ReadFile(DatabasePath()), theirs);
    if (c.older_backup) {
      EXPECT_EQ(ReadFile(BackupPath()), *c.older_backup);
    } else {
      EXPECT_FALSE(std::filesystem::exists(BackupPath()));
    }
  }
}

}  // namespace
}  // namespace cli_test
