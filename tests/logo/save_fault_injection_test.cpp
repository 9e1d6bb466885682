// Faults injected into the save: the process killed in the middle of writing a large
// database, the final rename refused, and paths that lead through symbolic links to a file,
// to no file, or to somewhere nothing can be written (every test of the save through links
// is here). After each the database is the old one
// byte for byte or the complete new one; after a failure the program saw, nothing is left
// beside it. (A full disk, a file-size limit, a read-only folder and a folder in the
// database's place are in backup_database_save_failure_test.cpp.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "logo/database_layout.h"
#include "logo/messages.h"
#include "tests/logo/database_fixture.h"
#include "tests/logo/scratch_file_system.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::DatabaseFile;
using logo_test::MakeStoredRecord;
using logo_test::NamesIn;
using logo_test::ReadFile;
using logo_test::RecordingUserInterface;
using logo_test::SampleHeader;
using logo_test::ScratchFileSystem;
using logo_test::WriteFile;

const Bytes kOldDatabase =
    DatabaseFile(SampleHeader(), 2, {MakeStoredRecord("one", 1), MakeStoredRecord("two", 2)});

// Names the program's temporary files carry beside the database they replace.
bool IsTemporaryFileOf(const std::string& name, const std::string& database) {
  return name.starts_with("." + database + ".") && name.size() == database.size() + 8;
}

// A store of count records whose pictures all depend on seed.
LogoStore StoreOf(int count, std::uint8_t seed) {
  LogoStore store;
  for (int i = 0; i < count; ++i) {
    LogoBitmap picture;
    for (std::size_t b = 0; b < kPictureBytes; ++b) {
      picture.bytes[b] = static_cast<std::uint8_t>(seed + i * 7 + static_cast<int>(b));
    }
    store.collection.AppendRecord("picture " + std::to_string(i), picture);
  }
  return store;
}

// Reports the cases of a table that could not be set up, after the others ran.
void SkipIfAnyWasSkipped(const std::vector<std::string>& skipped) {
  if (!skipped.empty()) {
    std::string reasons;
    for (const std::string& reason : skipped) {
      reasons += "\n  " + reason;
    }
    GTEST_SKIP() << "cases not set up:" << reasons;
  }
}

bool HoldsATemporaryFile(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (IsTemporaryFileOf(entry.path().filename().string(), "LogoferryDB.PDB")) {
      return true;
    }
  }
  return false;
}

// A file's bytes in one read: the databases here are 10 MB, read once per kill.
Bytes Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  Bytes bytes(fs::file_size(path));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  EXPECT_EQ(static_cast<std::size_t>(in.gcount()), bytes.size()) << path;
  return bytes;
}

class SaveFaultInjection : public logo_test::DatabaseFixture {
 protected:
  bool SaveTo(const fs::path& path, const LogoStore& store) {
    ui_ = RecordingUserInterface();
    DatabaseState state = state_;
    state.path = path.string();
    return SaveDatabase(state, store, ui_);
  }
  [[nodiscard]] std::vector<std::string> Told() const { return ui_.Messages(); }
  static std::vector<std::string> Only(std::string_view message) { return {std::string(message)}; }
};

// A child saves one large database after another, each of 65,535 records, alternating
// between two contents; it is killed at moments spread over its saves. The database is then
// exactly the old file or one of the two complete new ones. The temporary file the child was
// writing stays behind, since nobody is left to remove it: the program never reads such a
// file, and the next save succeeds beside it and leaves it alone.
TEST_F(SaveFaultInjection, KilledWhileSavingLeavesTheOldOrACompleteNewDatabase) {
  const Bytes header = SampleHeader();
  std::copy(header.begin(), header.end(), state_.header.begin());
  const LogoStore first = StoreOf(65'535, 1);
  const LogoStore second = StoreOf(65'535, 2);
  const std::vector<std::uint8_t> first_file = EncodeDatabase(state_.header, first.collection);
  const std::vector<std::uint8_t> second_file = EncodeDatabase(state_.header, second.collection);

  constexpr int kMinimumKills = 10;
  constexpr int kMaximumKills = 40;
  int kills = 0;
  int kills_during_a_save = 0;
  int kills_after_a_complete_save = 0;
  fs::path folder_with_a_stale_file;
  while (kills < kMaximumKills && (kills < kMinimumKills || kills_during_a_save < 3)) {
    const fs::path folder = dir_ / ("kill-" + std::to_string(kills));
    fs::create_directory(folder);
    const fs::path database = folder / "LogoferryDB.PDB";
    WriteFile(database, kOldDatabase);
    DatabaseState state = state_;
    state.path = database.string();

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(120);  // should the test die, the child does not save forever
      ::close(ready[0]);
      const char go = 'g';
      if (::write(ready[1], &go, 1) != 1) {
        ::_exit(3);
      }
      for (;;) {
        for (const LogoStore* store : {&first, &second}) {
          RecordingUserInterface ui;
          if (!SaveDatabase(state, *store, ui)) {
            ::_exit(2);
          }
        }
      }
    }
    ::close(ready[1]);
    char go = 0;
    const bool started = ::read(ready[0], &go, 1) == 1;
    ::close(ready[0]);
    if (!started) {
      // Nothing to wait for: the child is ended at once and the test fails below.
    } else if (kills % 2 == 0) {
      // Every other kill waits for a temporary file to appear, then lets the write run on
      // for a while: these land inside a save, at different stages of its writing.
      for (int polls = 0; polls < 100'000 && !HoldsATemporaryFile(folder); ++polls) {
        ::usleep(100);
      }
      ::usleep(static_cast<useconds_t>(kills * 1'000));
    } else {
      // The others come at moments from at once to a good part of a second after the start:
      // in the first save or a later one, while encoding, writing or renaming.
      ::usleep(static_cast<useconds_t>(kills * kills * 3'000));
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the child did not start saving";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child's save failed before it was killed (status " << status << ")";

    const Bytes on_disk = Contents(database);
    const bool old = on_disk == kOldDatabase;
    const bool complete = on_disk == first_file || on_disk == second_file;
    EXPECT_TRUE(old || complete) << "kill " << kills << ": the database is a mix of "
                                 << on_disk.size() << " bytes";
    kills_after_a_complete_save += complete ? 1 : 0;

    int stale = 0;
    for (const std::string& name : NamesIn(folder)) {
      if (IsTemporaryFileOf(name, "LogoferryDB.PDB")) {
        ++stale;
        folder_with_a_stale_file = folder;
      } else {
        EXPECT_EQ(name, "LogoferryDB.PDB") << "kill " << kills << " left an unexpected file";
      }
    }
    EXPECT_LE(stale, 1) << "kill " << kills;
    kills_during_a_save += stale;
    ++kills;
  }
  EXPECT_GE(kills_during_a_save, 3) << "too few kills landed while a save was writing";
  RecordProperty("kills", kills);
  RecordProperty("kills_during_a_save", kills_during_a_save);
  RecordProperty("kills_after_a_complete_save", kills_after_a_complete_save);

  ASSERT_FALSE(folder_with_a_stale_file.empty());
  std::vector<std::string> before = NamesIn(folder_with_a_stale_file);
  const std::string stale_name = before[0] == "LogoferryDB.PDB" ? before[1] : before[0];
  const Bytes stale_bytes = ReadFile(folder_with_a_stale_file / stale_name);
  const LogoStore small = StoreOf(3, 9);
  ASSERT_TRUE(SaveTo(folder_with_a_stale_file / "LogoferryDB.PDB", small));
  EXPECT_EQ(ReadFile(folder_with_a_stale_file / "LogoferryDB.PDB"),
            Bytes(EncodeDatabase(state_.header, small.collection)));
  EXPECT_EQ(NamesIn(folder_with_a_stale_file), before);
  EXPECT_EQ(ReadFile(folder_with_a_stale_file / stale_name), stale_bytes);
}

// A database that is a mount point cannot be renamed over: the new file is complete by then,
// so this fails the very last step. The old database stays and the new file is removed.
TEST_F(SaveFaultInjection, RenameRefusedAtTheLastStepKeepsTheOldDatabase) {
  const fs::path folder = dir_ / "disk";
  fs::create_directory(folder);
  const fs::path database = folder / "LogoferryDB.PDB";
  WriteFile(database, kOldDatabase);
  if (::mount(database.c_str(), database.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "cannot bind-mount the database onto itself: " << std::strerror(errno);
  }
  const LogoStore store = StoreOf(5, 3);
  const bool saved = SaveTo(database, store);
  ::umount2(database.c_str(), MNT_DETACH);

  EXPECT_FALSE(saved);
  EXPECT_EQ(Told(), Only(messages::kCouldNotWriteDatabase));
  EXPECT_EQ(ReadFile(database), kOldDatabase);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"LogoferryDB.PDB"});
}

// A database whose name takes up nearly all of the 255 bytes a file system allows still saves: the
// temporary file beside it must not get a longer name than the folder can hold.
TEST_F(SaveFaultInjection, DatabaseWithALongNameStillSaves) {
  const fs::path folder = dir_ / "disk";
  fs::create_directory(folder);
  const fs::path database = folder / (std::string(250, 'n') + ".PDB");
  WriteFile(database, kOldDatabase);
  const LogoStore store = StoreOf(2, 3);

  EXPECT_TRUE(SaveTo(database, store));
  EXPECT_EQ(Told(), Only(messages::kReinstallDatabase));
  EXPECT_EQ(ReadFile(database).size(), 412u);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{database.filename().string()});
}

TEST_F(SaveFaultInjection, SaveThroughASymbolicLinkReplacesTheFileItNames) {
  fs::create_directory(dir_ / "backup");
  const fs::path target = dir_ / "backup" / "LogoferryDB.PDB";
  WriteFile(target, DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("old", 1)}));
  const fs::path link = dir_ / "LogoferryDB.PDB";  // the settings file names the link
  fs::create_symlink("backup/LogoferryDB.PDB", link);

  ASSERT_TRUE(Load());
  store_.collection.AppendRecord("new", LogoBitmap{});
  ASSERT_TRUE(Save());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "backup/LogoferryDB.PDB");
  EXPECT_EQ(ReadFile(target).size(), 80u + 2 * (8 + 158));
  EXPECT_EQ(NamesIn(dir_ / "backup"), std::vector<std::string>{"LogoferryDB.PDB"});
  EXPECT_EQ(NamesIn(dir_.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", "Logoscope.ini", "backup"}));
}

// Through links the save reaches the file they name and replaces that file, beside it, so
// that the rename stays on its file system; every link stays as it was.
TEST_F(SaveFaultInjection, SymbolicLinksToAFileHaveThatFileReplaced) {
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it names
    std::string file;  // the file that is replaced, relative to dir_
    bool exists_before;
    bool own_file_system;
  };
  const LogoStore store = StoreOf(4, 5);
  std::vector<std::string> skipped;
  const Bytes new_file = EncodeDatabase(state_.header, store.collection);
  for (const Case& c : {
           Case{"a chain of two links",
                {{"LogoferryDB.PDB", "middle.PDB"}, {"middle.PDB", "backup/LogoferryDB.PDB"}},
                "backup/LogoferryDB.PDB",
                true,
                false},
           Case{"a link into another file system",
                {{"LogoferryDB.PDB", "backup/LogoferryDB.PDB"}},
                "backup/LogoferryDB.PDB",
                true,
                true},
           Case{"a link naming a file not yet there",
                {{"LogoferryDB.PDB", "backup/new.PDB"}},
                "backup/new.PDB",
                false,
                false},
       }) {
    SCOPED_TRACE(c.what);
    const logo_test::ScratchFolder dir;
    fs::create_directory(dir / "backup");
    std::optional<ScratchFileSystem> disk;
    if (c.own_file_system) {
      disk.emplace(dir / "backup", "1m");
      if (!disk->Mounted()) {
        skipped.push_back(c.what + ": " + disk->Error());
        continue;
      }
    }
    if (c.exists_before) {
      WriteFile(dir / c.file, kOldDatabase);
    }
    for (const auto& [link, target] : c.links) {
      fs::create_symlink(target, dir / link);
    }

    ASSERT_TRUE(SaveTo(dir / "LogoferryDB.PDB", store));
    EXPECT_EQ(Told(), Only(messages::kReinstallDatabase));
    EXPECT_EQ(ReadFile(dir / c.file), new_file);
    for (const auto& [link, target] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
      EXPECT_EQ(fs::read_symlink(dir / link), target) << link;
    }
    EXPECT_EQ(NamesIn(dir / "backup"), std::vector<std::string>{fs::path(c.file).filename()});
  }
  SkipIfAnyWasSkipped(skipped);
}

// Links that lead to no file the program could replace, or into a folder where nothing can be
// written: nothing is written anywhere, whatever the link names stays as it was, and the user
// is told.
TEST_F(SaveFaultInjection, SymbolicLinksToNoWritableFileChangeNothing) {
  enum class Leads { kToItself, kToAFolder, kToAFifo, kIntoAReadOnlyFolder, kIntoAMissingFolder };
  struct Case {
    std::string what;
    Leads leads;
    std::string target;
  };
  const LogoStore store = StoreOf(4, 5);
  std::vector<std::string> skipped;
  for (const Case& c : {
           Case{"a link to itself", Leads::kToItself, "LogoferryDB.PDB"},
           Case{"a link to a folder", Leads::kToAFolder, "backup"},
           Case{"a link to a FIFO", Leads::kToAFifo, "backup/LogoferryDB.PDB"},
           Case{"a link into a read-only folder", Leads::kIntoAReadOnlyFolder,
                "backup/LogoferryDB.PDB"},
           Case{"a link into a folder that is gone", Leads::kIntoAMissingFolder,
                "gone/LogoferryDB.PDB"},
       }) {
    SCOPED_TRACE(c.what);
    const logo_test::ScratchFolder dir;
    fs::create_directory(dir / "backup");
    std::optional<ScratchFileSystem> disk;
    if (c.leads == Leads::kIntoAReadOnlyFolder) {
      disk.emplace(dir / "backup", "1m");
      if (!disk->Mounted()) {
        skipped.push_back(c.what + ": " + disk->Error());
        continue;
      }
      WriteFile(dir / c.target, kOldDatabase);
    }
    WriteFile(dir / "backup" / "keep", kOldDatabase);
    if (c.leads == Leads::kToAFifo) {
      ASSERT_EQ(::mkfifo((dir / c.target).c_str(), 0600), 0);
    }
    if (disk && !disk->MakeReadOnly()) {
      skipped.push_back(c.what + ": " + disk->Error());
      continue;
    }
    fs::create_symlink(c.target, dir / "LogoferryDB.PDB");
    const std::vector<std::string> names_before = NamesIn(dir.Path());
    const std::vector<std::string> backup_before = NamesIn(dir / "backup");

    EXPECT_FALSE(SaveTo(dir / "LogoferryDB.PDB", store));
    EXPECT_EQ(Told(), Only(messages::kCouldNotOpenDatabaseForWriting));
    EXPECT_TRUE(fs::is_symlink(dir / "LogoferryDB.PDB"));
    EXPECT_EQ(fs::read_symlink(dir / "LogoferryDB.PDB"), c.target);
    EXPECT_EQ(NamesIn(dir.Path()), names_before);
    EXPECT_EQ(NamesIn(dir / "backup"), backup_before);
    if (c.leads == Leads::kToAFifo) {
      EXPECT_TRUE(fs::is_fifo(dir / c.target));
    }
    if (c.leads == Leads::kIntoAReadOnlyFolder) {
      EXPECT_EQ(ReadFile(dir / c.target), kOldDatabase);
    }
    EXPECT_EQ(ReadFile(dir / "backup" / "keep"), kOldDatabase);
  }
  SkipIfAnyWasSkipped(skipped);
}

}  // namespace
}  // namespace logo
