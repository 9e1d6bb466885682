// Commands meeting on one database: pairs of writers started together, again and again, and
// a lock held by another process (waited for, refused, or released by the holder's death).
// Every command that ends with status 0 has its change in the file; one that refuses says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "logo/logo_store.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/recording_user_interface.h"

namespace cli_test {
namespace {

using logo_test::RunCommand;
using logo_test::ShellQuote;

// A raw PBM of 72 x 14 whose pixels depend on seed.
std::string RawPbm(int seed) {
  std::string pbm = "P4\n72 14\n";
  for (int byte = 0; byte < 14 * 9; ++byte) {
    pbm += static_cast<char>((byte * 37 + seed * 11) & 0xFF);
  }
  return pbm;
}

// The names of the database's pictures in order, as the program's own load reads them.
std::vector<std::string> NamesOf(const std::filesystem::path& path) {
  logo::DatabaseState state;
  logo::LogoStore store;
  logo_test::RecordingUserInterface ui;
  EXPECT_TRUE(logo::LoadDatabaseAt(path.string(), state, store, ui)) << path;
  std::vector<std::string> names;
  for (const logo::LogoRecord& record : store.collection) {
    names.emplace_back(record.NameView());
  }
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool Before(const std::vector<std::string>& names, const std::string& first,
            const std::string& second) {
  const auto at_first = std::find(names.begin(), names.end(), first);
  return at_first != names.end() && std::find(at_first, names.end(), second) != names.end();
}

// Holds the database's lock in a child process until it is killed or told to let go.
class LockHolder {
 public:
  LockHolder(const std::filesystem::path& path, int operation) {
    int ready[2];
    int release[2];
    EXPECT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(release, O_CLOEXEC), 0);
    child_ = ::fork();
    if (child_ == 0) {
      ::alarm(60);
      ::close(ready[0]);
      ::close(release[1]);
      const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
      const char byte = fd >= 0 && ::flock(fd, operation) == 0 ? 'l' : 'x';
      if (::write(ready[1], &byte, 1) != 1) {
        ::_exit(3);
      }
      char ignored = 0;
      [[maybe_unused]] const ssize_t got = ::read(release[0], &ignored, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(byte, 'l') << "the child could not lock the database";
  }
  ~LockHolder() { End(SIGKILL); }

  // Lets go of the lock by ending normally (0) or by a signal.
  void End(int signal) {
    if (child_ <= 0) {
      return;
    }
    if (signal == 0) {
      ::close(release_);
    } else {
      ::kill(child_, signal);
      ::close(release_);
    }
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  int release_ = -1;
};

class ConcurrentCommands : public CliFixture {};

// Each pair is started together many times on a fresh database of pictures p0 to p3, whose
// changes can each be seen in the final file whatever order the two ran in.
TEST_F(ConcurrentCommands, TwoWritersNeverLoseAChangeThatEndedWithStatusZero) {
  struct Writer {
    std::vector<std::string> arguments;
    // Whether the writer's change is in the final database's names.
    bool (*done)(const std::vector<std::string>& names);
  };
  struct Pair {
    const char* what;
    Writer first;
    Writer second;
  };
  const std::vector<Pair> pairs = {
      {"add and add",
       {{"add", "{DB}", "{DIR}/one.pbm"}, [](const auto& names) { return Has(names, "one"); }},
       {{"add", "{DB}", "{DIR}/two.pbm"}, [](const auto& names) { return Has(names, "two"); }}},
      {"rename and rename",
       {{"rename", "{DB}", "0", "first"}, [](const auto& names) { return names[0] == "first"; }},
       {{"rename", "{DB}", "1", "second"}, [](const auto& names) { return names[1] == "second"; }}},
      {"add and text",
       {{"add", "{DB}", "{DIR}/one.pbm"}, [](const auto& names) { return Has(names, "one"); }},
       {{"text", "{DB}", "HI", "--name", "lettered"},
        [](const auto& names) { return Has(names, "lettered"); }}},
      {"remove and move",
       {{"remove", "{DB}", "3"}, [](const auto& names) { return !Has(names, "p3"); }},
       {{"move", "{DB}", "0", "1"}, [](const auto& names) { return Before(names, "p1", "p0"); }}},
  };
  logo_test::WriteFile(dir_ / "one.pbm", RawPbm(1));
  logo_test::WriteFile(dir_ / "two.pbm", RawPbm(2));
  std::vector<logo_test::StoredRecord> records;
  for (int i = 0; i < 4; ++i) {
    records.push_back(
        logo_test::MakeStoredRecord("p" + std::to_string(i), static_cast<std::uint8_t>(1 + i)));
  }
  // Written by Palm::PDB, so that it can read every result too.
  ASSERT_TRUE(WriteWithPalmPdb(DatabasePath(), records, dir_.Path()));
  const logo_test::Bytes start = logo_test::ReadFile(DatabasePath());

  constexpr int kRounds = 15;
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.what);
    int both_saved = 0;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      logo_test::WriteFile(DatabasePath(), start);
      // Both in the background of one shell, so that they start within a millisecond.
      std::string script;
      int n = 0;
      for (const Writer* writer : {&pair.first, &pair.second}) {
        const std::string out = (dir_ / ("err" + std::to_string(n))).string();
        script += "{ " + ShellQuote(LOGOSCOPE_CLI);
        for (const std::string& argument : Expand(writer->arguments)) {
          script += " " + ShellQuote(argument);
        }
        script += " >/dev/null 2>" + ShellQuote(out) + "; echo $? >" + ShellQuote(out + ".status") +
                  "; } & ";
        ++n;
      }
      ASSERT_EQ(RunCommand(script + "wait"), 0);
      const std::vector<std::string> names = NamesOf(DatabasePath());
      ASSERT_GE(names.size(), 3u);
      int saved = 0;
      n = 0;
      for (const Writer* writer : {&pair.first, &pair.second}) {
        const std::filesystem::path err = dir_ / ("err" + std::to_string(n++));
        const std::string status = TextOf(logo_test::ReadFile(err.string() + ".status"));
        const std::string told = TextOf(logo_test::ReadFile(err));
        if (status == "0\n") {
          EXPECT_TRUE(writer->done(names)) << writer->arguments[0] << " ended with status 0 but "
                                           << "its change is not in the database";
          ++saved;
        } else {
          EXPECT_TRUE(told.starts_with("logoscope-cli: ")) << "a refusal is told: " << told;
          EXPECT_FALSE(writer->done(names)) << told;
        }
      }
      both_saved += saved == 2 ? 1 : 0;
      const std::vector<std::string> dump = PalmPdbDump(DatabasePath(), dir_ / "dump");
      EXPECT_FALSE(dump.empty());
    }
    // The lock makes the second wait for the first instead of refusing.
    EXPECT_EQ(both_saved, kRounds);
  }
}

TEST_F(ConcurrentCommands, ALockHeldByAnotherProgramIsWaitedForThenRefused) {
  const std::string db = DatabasePath().string();
  struct Case {
    std::vector<std::string> arguments;
    std::string told;
  };
  const std::string waiting =
      "logoscope-cli: " + db + ": waiting for another program to finish with the database...\n";
  const std::string refused = "logoscope-cli: " + db +
                              ": another program is changing the database, so nothing was saved.\n";
  const std::string not_read =
      "logoscope-cli: " + db + ": another program is changing the database, so it was not read.\n";
  LockHolder holder(DatabasePath(), LOCK_EX);
  for (const Case& c : {Case{{"rename", "{DB}", "0", "new", "--wait", "0"}, refused},
                        Case{{"rename", "{DB}", "0", "new", "--wait", "1.3"}, waiting + refused},
                        Case{{"list", "{DB}", "--wait", "0"}, not_read},
                        Case{{"add", "{DB}", "--wait=0", "{DIR}/one.pbm"}, refused}}) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
    logo_test::WriteFile(dir_ / "one.pbm", RawPbm(1));
    const CliResult result = Run(c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.told);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_);
    EXPECT_FALSE(std::filesystem::exists(db + ".bak"));
  }
}

// A reader's shared lock keeps a writer out; other readers go on beside it.
TEST_F(ConcurrentCommands, ReadersShareTheLockAndKeepWritersOut) {
  LockHolder reader(DatabasePath(), LOCK_SH);
  const CliResult listed = Run({"list", "{DB}", "--wait", "0"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "0\tBlank\n1\tDark\n2\tCaf\xC3\xA9\n");
  const CliResult renamed = Run({"rename", "{DB}", "0", "new", "--wait", "0"});
  EXPECT_EQ(renamed.status, 1);
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), db_bytes_);
}

TEST_F(ConcurrentCommands, AWaitingCommandGoesOnWhenTheHolderEndsHoweverItEnds) {
  for (const int how : {0, SIGKILL}) {
    SCOPED_TRACE(how == 0 ? "holder lets go" : "holder killed");
    logo_test::WriteFile(DatabasePath(), db_bytes_);
    LockHolder holder(DatabasePath(), LOCK_EX);
    // Beside the database's folder, which is to hold nothing else, and one a round, so that
    // the wait below never reads an earlier round's words.
    const logo_test::ScratchFolder told;
    const std::filesystem::path err = told / "err";
    const pid_t rename = StartCli({"rename", DatabasePath().string(), "0", "renamed"}, err);
    // The holder ends once the command says that it waits, however slowly it started.
    const std::string waiting = "logoscope-cli: " + DatabasePath().string() +
                                ": waiting for another program to finish with the database...\n";
    EXPECT_TRUE(WaitUntilTold(err, waiting)) << TextOf(logo_test::ReadFile(err));
    holder.End(how);
    const int status = WaitForCli(rename);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(TextOf(logo_test::ReadFile(err)), waiting);
    EXPECT_EQ(NamesOf(DatabasePath())[0], "renamed");
  }
  // A holder killed before the next command starts leaves nothing behind that blocks it.
  {
    LockHolder holder(DatabasePath(), LOCK_EX);
    holder.End(SIGKILL);
  }
  const CliResult result = Run({"rename", "{DB}", "1", "again", "--wait", "0"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(logo_test::NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "LogoferryDB.PDB.bak"}));
}

}  // namespace
}  // namespace cli_test
