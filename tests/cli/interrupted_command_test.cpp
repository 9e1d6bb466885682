// A command that writes, ended by SIGINT, SIGTERM or SIGHUP at moments spread over its run:
// the database and DB.bak are as they were or whole and new, byte for byte, no temporary file
// is left, "interrupted, so nothing was saved." is said when nothing was, and the command
// ends by the signal itself, as the shell needs to stop a loop.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_fixture.h"

namespace cli_test {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::ReadFile;

// A raw PBM of 72 x 14 whose pixels depend on seed.
std::string Pbm(int seed) {
  std::string pbm = "P4\n72 14\n";
  for (int byte = 0; byte < 14 * 9; ++byte) {
    pbm += static_cast<char>((byte * 37 + seed * 11) & 0xFF);
  }
  return pbm;
}

class InterruptedCommand : public CliFixture {};

TEST_F(InterruptedCommand, ALargeAddEndsByTheSignalLeavingTheOldOrTheWholeNewDatabase) {
  // A database large enough that its save takes a while, and many files to import.
  std::vector<logo_test::StoredRecord> records;
  for (int i = 0; i < 20'000; ++i) {
    records.push_back(
        logo_test::MakeStoredRecord("r" + std::to_string(i), static_cast<std::uint8_t>(i)));
  }
  const Bytes old_file = logo_test::DatabaseFile(logo_test::SampleHeader(), 20'000, records);
  const fs::path pictures = dir_ / "pictures";
  fs::create_directory(pictures);
  std::vector<std::string> files;
  for (int i = 0; i < 600; ++i) {
    files.push_back((pictures / ("p" + std::to_string(i) + ".pbm")).string());
    logo_test::WriteFile(files.back(), Pbm(i % 11 + 1));
  }
  const auto add_to = [&files](const fs::path& database) {
    std::vector<std::string> arguments = {"add", database.string()};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return arguments;
  };

  // The same add without a signal: what a whole new database is, and how long the add takes.
  const fs::path reference = dir_ / "reference";
  fs::create_directory(reference);
  logo_test::WriteFile(reference / "LogoferryDB.PDB", old_file);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(WaitForCli(StartCli(add_to(reference / "LogoferryDB.PDB"), dir_ / "reference.err")), 0)
      << TextOf(ReadFile(dir_ / "reference.err"));
  const auto took = std::chrono::steady_clock::now() - started;
  const Bytes new_file = ReadFile(reference / "LogoferryDB.PDB");
  ASSERT_NE(new_file, old_file);

  // Until enough have come while the add imported and enough have ended it, since a busy
  // machine moves the moments: an add that ran faster than the reference ends before a late
  // signal.
  constexpr int kMinimumKills = 20;
  constexpr int kMaximumKills = 60;
  constexpr int kMinimumEndedBySignal = kMinimumKills / 2;
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
  int told_nothing_saved = 0;
  int ended_by_the_signal = 0;
  int kill = 0;
  for (; kill < kMaximumKills && (kill < kMinimumKills || told_nothing_saved < 3 ||
                                  ended_by_the_signal < kMinimumEndedBySignal);
       ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int signal = signals[kill % 3];
    const fs::path folder = dir_ / ("kill-" + std::to_string(kill));
    fs::create_directory(folder);
    const fs::path database = folder / "LogoferryDB.PDB";
    logo_test::WriteFile(database, old_file);
    const fs::path err = dir_ / ("kill-" + std::to_string(kill) + ".err");
    const pid_t child = StartCli(add_to(database), err);
    // From a little after the start to a little past the time the whole add took.
    std::this_thread::sleep_for(took * (kill % kMinimumKills + 1) / (kMinimumKills - 2));
    ::kill(child, signal);
    const int status = WaitForCli(child);
    const std::string told = TextOf(ReadFile(err));
    const Bytes on_disk = ReadFile(database);

    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << told;  // it had ended before the signal came
      EXPECT_EQ(on_disk, new_file);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), signal);
      ++ended_by_the_signal;
      EXPECT_TRUE(on_disk == old_file || on_disk == new_file)
          << "the database is a mix of " << on_disk.size() << " bytes";
    }
    if (on_disk == old_file) {
      EXPECT_FALSE(fs::exists(folder / "LogoferryDB.PDB.bak"));
      // Nothing is said by a command ended before it began its work.
      if (!told.empty()) {
        EXPECT_EQ(told,
                  "logoscope-cli: " + database.string() + ": interrupted, so nothing was saved.\n");
        ++told_nothing_saved;
      }
    } else {
      EXPECT_EQ(told, "") << "a saved change is not reported as lost";
      EXPECT_EQ(ReadFile(folder / "LogoferryDB.PDB.bak"), old_file);
    }
    for (const std::string& name : logo_test::NamesIn(folder)) {
      EXPECT_TRUE(name == "LogoferryDB.PDB" || name == "LogoferryDB.PDB.bak")
          << "left behind: " << name;
    }
  }
  EXPECT_GE(told_nothing_saved, 3) << "too few signals came while the add imported";
  EXPECT_GE(ended_by_the_signal, kMinimumEndedBySignal);
  RecordProperty("told_nothing_saved", told_nothing_saved);
  RecordProperty("ended_by_the_signal", ended_by_the_signal);
}

// Ctrl+C while a command waits for the lock ends the wait at once.
TEST_F(InterruptedCommand, ACommandWaitingForTheLockEndsByTheSignal) {
  const int holder = ::open(DatabasePath().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const fs::path err = dir_ / "err";
  const pid_t child = StartCli({"rename", DatabasePath().string(), "0", "new"}, err);
  // The command says that it waits once it has waited a second; only then is it surely in the
  // wait (a slow start, under a sanitizer say, could otherwise meet the signal before it began).
  const std::string waiting = "logoscope-cli: " + DatabasePath().string() +
                              ": waiting for another program to finish with the database...\n";
  ASSERT_TRUE(WaitUntilTold(err, waiting)) << TextOf(ReadFile(err));
  ::kill(child, SIGINT);
  const int status = WaitForCli(child);
  ::close(holder);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(TextOf(ReadFile(err)), waiting + "logoscope-cli: " + DatabasePath().string() +
                                       ": interrupted, so nothing was saved.\n");
  EXPECT_EQ(ReadFile(DatabasePath()), db_bytes_);
  EXPECT_FALSE(fs::exists(dir_ / "LogoferryDB.PDB.bak"));
}

}  // namespace
}  // namespace cli_test
