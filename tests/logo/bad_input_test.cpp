// Bad input of the kinds the other reader tests do not make: files that are no regular file,
// files that cannot be read, files of 100 MB, and names with '&' or bytes that are not UTF-8.
// Each gets a clear message or the reading the file formats give, and nothing is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "logo/database_location.h"
#include "logo/graphic_file.h"
#include "logo/messages.h"
#include "tests/logo/database_fixture.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::BytesOf;
using logo_test::DatabaseFile;
using logo_test::MakeStoredRecord;
using logo_test::NamesIn;
using logo_test::ReadFile;
using logo_test::RecordingUserInterface;
using logo_test::SampleHeader;
using logo_test::ScopedWorkingDirectory;
using logo_test::ScratchFolder;
using logo_test::StoredRecord;
using logo_test::WriteFile;

constexpr std::size_t k100Megabytes = std::size_t{100} << 20;

std::string Said(std::string_view message) {
  return "ShowMessage " + std::string(message);
}

// An operator logo whose pixels are dark in the first row only.
std::string OperatorLogo() {
  return "NOL" + std::string(17, '\0') + std::string(72, '1') + std::string(936, '0');
}
LogoBitmap FirstRowDark() {
  LogoBitmap picture;
  for (int column = 0; column < kPictureWidth; ++column) {
    picture.SetPixel(0, column);
  }
  return picture;
}

// Makes path a file of size bytes beginning with start; the rest is a hole that reads as
// zeros and takes no disk space.
void WriteSparseFile(const fs::path& path, const std::string& start, std::size_t size) {
  WriteFile(path, start);
  fs::resize_file(path, size);
}

// How many bytes this process has read through system calls so far.
std::optional<std::uint64_t> BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") {
      return value;
    }
  }
  return std::nullopt;
}

// Runs work in a child process and gives back the text it returned. Nothing when the child
// did not end by itself: it crashed, or it blocked and was stopped after 20 seconds.
std::optional<std::string> RunInChild(const std::function<std::string()>& work) {
  int out[2];
  if (::pipe(out) != 0) {
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    return std::nullopt;
  }
  if (child == 0) {
    ::close(out[0]);
    ::alarm(20);
    const std::string result = work();
    for (std::size_t at = 0; at < result.size();) {
      const ssize_t written = ::write(out[1], result.data() + at, result.size() - at);
      if (written <= 0) {
        ::_exit(1);
      }
      at += static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(out[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    result.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return result;
}

// An operation's result and what it told the user, one line each, as a child reports it.
std::string Outcome(bool result, const RecordingUserInterface& ui) {
  std::string text = result ? "true" : "false";
  for (const std::string& call : ui.calls) {
    text += "\n" + call;
  }
  return text;
}

// Gives up every capability, among them the two that let root read any file whatever its
// permission bits; a process that is not root has none to give up.
bool DropAllCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  return ::syscall(SYS_capset, &header, data) == 0;
}

constexpr std::string_view kCannotSetUp = "cannot set up: ";

// Files with no read permission. Root reads them anyway, so each operation runs in a child
// that has given up its capabilities, after checking that the file indeed cannot be opened.
TEST(BadInput, FilesWithoutReadPermissionAreReportedAndKept) {
  struct Case {
    std::string what;
    std::string unreadable;  // the file, in the working directory
    std::function<std::string()> work;
    std::string outcome;
  };
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  const std::string database = (dir / "LogoferryDB.PDB").string();
  const std::vector<Case> cases = {
      {"a graphic file", "logo.nol",
       [&] {
         LogoStore store;
         RecordingUserInterface ui;
         const bool imported = ImportGraphicFile((dir / "logo.nol").string(), store, ui);
         return Outcome(imported, ui);
       },
       "false\n" + Said(messages::kCouldNotOpenFile)},
      {"the database", "LogoferryDB.PDB",
       [&] {
         DatabaseState state;
         LogoStore store;
         RecordingUserInterface ui;
         return Outcome(LoadDatabase(state, store, ui), ui);
       },
       "false\n" + Said(messages::kCouldNotReadDatabase)},
      // An unreadable settings file reads as none: the user is asked, and then told that the
      // settings file cannot be written, since it is there already. It is not replaced.
      {"the settings file", kSettingsFileName,
       [&] {
         RecordingUserInterface ui;
         ui.dialog_answers.push_back("/elsewhere/LogoferryDB.PDB");
         return Outcome(LocateDatabase(ui).has_value(), ui);
       },
       "false\n" + Said(messages::kLocateDatabase) +
           "\nChooseFileToOpen Logoferry Backup Database|LogoferryDB.PDB\n" +
           Said(messages::kCouldNotWriteSettings)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(dir / kSettingsFileName, database + "\n");
    WriteFile(dir / "LogoferryDB.PDB", DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("a", 1)}));
    WriteFile(dir / "logo.nol", OperatorLogo());
    const Bytes before = ReadFile(dir / c.unreadable);
    fs::permissions(dir / c.unreadable, fs::perms::none);

    const std::optional<std::string> outcome = RunInChild([&] {
      if (!DropAllCapabilities()) {
        return std::string(kCannotSetUp) + "capset: " + std::strerror(errno);
      }
      const int fd = ::open(c.unreadable.c_str(), O_RDONLY);
      if (fd >= 0) {
        ::close(fd);
        return std::string(kCannotSetUp) + "the file can still be read";
      }
      return c.work();
    });
    fs::permissions(dir / c.unreadable, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(outcome) << "the child crashed or blocked";
    if (outcome->starts_with(kCannotSetUp)) {
      GTEST_SKIP() << *outcome;
    }
    EXPECT_EQ(*outcome, c.outcome);
    EXPECT_EQ(ReadFile(dir / c.unreadable), before);
  }
}

// A database its user may not write (a read-only backup) is not replaced, although the
// folder would let the save rename a new file over it: the save is refused as opening the
// file for writing would be. Root may write any file, so the save runs in a child that has
// given up its capabilities.
TEST(BadInput, ReadOnlyDatabaseIsRefusedAndKept) {
  const ScratchFolder dir;
  const fs::path database = dir / "LogoferryDB.PDB";
  const Bytes before = DatabaseFile(SampleHeader(), 1, {MakeStoredRecord("a", 1)});
  WriteFile(database, before);
  fs::permissions(database, fs::perms::owner_read);

  const std::optional<std::string> outcome = RunInChild([&] {
    if (!DropAllCapabilities()) {
      return std::string(kCannotSetUp) + "capset: " + std::strerror(errno);
    }
    if (::access(database.c_str(), W_OK) == 0) {
      return std::string(kCannotSetUp) + "the file can still be written";
    }
    DatabaseState state;
    state.path = database.string();
    LogoStore store;
    store.collection.AppendRecord("b", LogoBitmap{});
    RecordingUserInterface ui;
    return Outcome(SaveDatabase(state, store, ui), ui);
  });
  ASSERT_TRUE(outcome) << "the child crashed or blocked";
  if (outcome->starts_with(kCannotSetUp)) {
    GTEST_SKIP() << *outcome;
  }
  EXPECT_EQ(*outcome, "false\n" + Said(messages::kCouldNotOpenDatabaseForWriting));
  EXPECT_EQ(ReadFile(database), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
      << "no temporary file may be left beside the database";
}

// A FIFO in the settings file's place does not hold the start: it reads as an empty path at
// once, without asking the user, and the load then reports the database as unreadable.
TEST(BadInput, SettingsFileThatIsAFifoReadsAsAnEmptyPath) {
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  ASSERT_EQ(::mkfifo(kSettingsFileName, 0600), 0);
  const std::optional<std::string> outcome = RunInChild([] {
    DatabaseState state;
    LogoStore store;
    RecordingUserInterface ui;
    return Outcome(LoadDatabase(state, store, ui), ui) + "\npath '" + state.path + "'";
  });
  ASSERT_TRUE(outcome) << "the start crashed or blocked";
  EXPECT_EQ(*outcome, "false\n" + Said(messages::kCouldNotReadDatabase) + "\npath ''");
  EXPECT_TRUE(fs::is_fifo(dir / kSettingsFileName)) << "the settings file is never rewritten";
}

// A database path that names a FIFO or a device: the load is refused at once. A FIFO must
// not hold the start until some other program writes into it.
TEST(BadInput, DatabaseThatIsNoRegularFileFailsTheLoadAtOnce) {
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  ASSERT_EQ(::mkfifo((dir / "fifo.PDB").c_str(), 0600), 0);
  for (const std::string& path : {(dir / "fifo.PDB").string(), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    fs::remove(dir / kSettingsFileName);
    WriteFile(dir / kSettingsFileName, path + "\n");
    const std::optional<std::string> outcome = RunInChild([] {
      DatabaseState state;
      LogoStore store;
      RecordingUserInterface ui;
      return Outcome(LoadDatabase(state, store, ui), ui);
    });
    ASSERT_TRUE(outcome) << "the load crashed or blocked";
    EXPECT_EQ(*outcome, "false\n" + Said(messages::kCouldNotReadDatabase));
  }
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.PDB"));
}

// A folder in the settings file's place opens but reads nothing: an empty path, which the load
// reports as a database that cannot be read. The folder is left alone and nobody is asked.
TEST(BadInput, SettingsFileThatIsAFolderReadsAsAnEmptyPath) {
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  fs::create_directory(dir / kSettingsFileName);
  WriteFile(dir / kSettingsFileName / "keep", std::string_view("contents"));
  DatabaseState state;
  LogoStore store;
  RecordingUserInterface ui;
  EXPECT_FALSE(LoadDatabase(state, store, ui));
  EXPECT_EQ(ui.calls, std::vector<std::string>{Said(messages::kCouldNotReadDatabase)});
  EXPECT_EQ(state.path, "");
  EXPECT_EQ(NamesIn(dir / kSettingsFileName), std::vector<std::string>{"keep"});
}

// A 100 MB graphic file, most of it a hole: it imports as any other, and only its beginning
// is read (a reader that went through the whole file would read 100 MB).
TEST(BadInput, HugeGraphicFileImportsFromItsFirstBytes) {
  const ScratchFolder dir;
  WriteSparseFile(dir / "huge.nol", OperatorLogo(), k100Megabytes);
  LogoStore store;
  RecordingUserInterface ui;
  const std::optional<std::uint64_t> read_before = BytesReadSoFar();
  ASSERT_TRUE(ImportGraphicFile((dir / "huge.nol").string(), store, ui));
  const std::optional<std::uint64_t> read_after = BytesReadSoFar();
  EXPECT_EQ(store.current_picture, FirstRowDark());
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"AddPictureMenuItem huge", "RefreshMenuBar"}));
  if (!read_before || !read_after) {
    GTEST_SKIP() << "/proc/self/io does not say how much was read";
  }
  EXPECT_LT(*read_after - *read_before, std::uint64_t{1} << 20);
}

// A 100 MB settings file: its first line is the path, and the rest is never read.
TEST(BadInput, HugeSettingsFileGivesItsFirstLine) {
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  WriteSparseFile(dir / kSettingsFileName, "/home/palm/LogoferryDB.PDB\n", k100Megabytes);
  RecordingUserInterface ui;
  const std::optional<std::uint64_t> read_before = BytesReadSoFar();
  EXPECT_EQ(LocateDatabase(ui), "/home/palm/LogoferryDB.PDB");
  const std::optional<std::uint64_t> read_after = BytesReadSoFar();
  EXPECT_TRUE(ui.calls.empty());
  if (!read_before || !read_after) {
    GTEST_SKIP() << "/proc/self/io does not say how much was read";
  }
  EXPECT_LT(*read_after - *read_before, std::uint64_t{1} << 20);
}

// Counts the menu entries instead of keeping a line for each.
class CountingUserInterface : public RecordingUserInterface {
 public:
  void AddPictureMenuItem(std::string_view) override { ++entries; }
  std::size_t entries = 0;
};

// A 100 MB database of zeros reads as its bytes give it: a count of 0 and 663,655 records
// with empty names and blank pictures. So many cannot be saved: the save is refused and the
// file is left alone.
TEST(BadInput, HugeDatabaseLoadsEveryRecordAndIsNotOverwritten) {
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  const fs::path database = dir / "LogoferryDB.PDB";
  WriteSparseFile(database, "", k100Megabytes);
  WriteFile(dir / kSettingsFileName, database.string() + "\n");
  struct stat before {};
  ASSERT_EQ(::stat(database.c_str(), &before), 0);

  DatabaseState state;
  LogoStore store;
  CountingUserInterface ui;
  ASSERT_TRUE(LoadDatabase(state, store, ui));
  const std::size_t records = (k100Megabytes - 80) / kRecordBytes;
  EXPECT_EQ(records, 663'655u);
  EXPECT_EQ(static_cast<std::size_t>(store.collection.Count()), records);
  EXPECT_EQ(ui.entries, records);
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"RefreshMenuBar", "RepaintPreview"}));
  const LogoRecord* last = store.collection.RecordAt(static_cast<std::int64_t>(records) - 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Name(), "");
  EXPECT_TRUE(last->picture.IsBlank());

  RecordingUserInterface save_ui;
  EXPECT_FALSE(SaveDatabase(state, store, save_ui));
  EXPECT_EQ(save_ui.Messages(),
            std::vector<std::string>{std::string(messages::kTooManyPicturesToSave)});
  struct stat after {};
  ASSERT_EQ(::stat(database.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(NamesIn(dir.Path()),
            (std::vector<std::string>{"LogoferryDB.PDB", std::string(kSettingsFileName)}));
}

// A database larger than the memory at hand (here: 100 MB under an address-space limit in a
// child) is told as such; the program does not end with an exception.
TEST(BadInput, DatabaseLargerThanTheMemoryAtHandIsReported) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  const fs::path database = dir / "LogoferryDB.PDB";
  WriteSparseFile(database, "", k100Megabytes);
  WriteFile(dir / kSettingsFileName, database.string() + "\n");
  const std::optional<std::string> outcome = RunInChild([] {
    // The limit leaves room for what the process has mapped now, and 48 MB more.
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{now + (48u << 20), now + (48u << 20)};
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) {
      return std::string(kCannotSetUp) + "no address-space limit";
    }
    DatabaseState state;
    LogoStore store;
    RecordingUserInterface ui;
    const bool loaded = LoadDatabase(state, store, ui);
    return Outcome(loaded, ui) + "\nrecords " + std::to_string(store.collection.Count());
  });
  ASSERT_TRUE(outcome) << "the child crashed or blocked";
  if (outcome->starts_with(kCannotSetUp)) {
    GTEST_SKIP() << *outcome;
  }
  EXPECT_EQ(*outcome, "false\n" + Said(messages::kDatabaseTooLarge) + "\nrecords 0");
#endif
}

// Names are single-byte text: '&' (which a menu might take for a mnemonic mark) and bytes
// that are not UTF-8 reach the picture menu exactly as they are, from a file name and from a
// database, and a save writes the database's name fields back byte for byte.
TEST(BadInput, NamesWithAmpersandsAndBytesThatAreNotUtf8AreKeptAsTheyAre) {
  struct Case {
    std::string file_name, name;
  };
  for (const Case& c :
       {Case{"Salt & Pepper.nol", "Salt & Pepper"}, Case{"R&&D.ngg", "R&&D"}, Case{"&.ncg", "&"},
        Case{"caf\xE9&\xFF.nol", "caf\xE9&\xFF"}, Case{"\xC3.nol", "\xC3"}}) {
    SCOPED_TRACE(c.file_name);
    const ScratchFolder dir;
    WriteFile(dir / c.file_name, OperatorLogo());
    LogoStore store;
    RecordingUserInterface ui;
    ASSERT_TRUE(ImportGraphicFile((dir / c.file_name).string(), store, ui));
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{"AddPictureMenuItem " + c.name, "RefreshMenuBar"}));
    EXPECT_EQ(store.collection.RecordAt(0)->Name(), c.name);
  }

  // The database lies in a folder whose name is neither UTF-8 nor free of '&'.
  const ScratchFolder dir;
  const ScopedWorkingDirectory in_dir(dir.Path());
  const fs::path folder = dir / "Caf\xE9 & Bar\xFF";
  fs::create_directory(folder);
  const fs::path database = folder / "LogoferryDB.PDB";
  WriteFile(dir / kSettingsFileName, database.string() + "\n");
  const std::vector<std::string> names = {"Salt & Pepper", "&&&", "\x80\x81\x9F\xA0\xFF",
                                          "\xC3\x28 broken", "\xE2\x82 cut"};
  std::vector<StoredRecord> records;
  for (const std::string& name : names) {
    records.push_back(MakeStoredRecord(name, static_cast<std::uint8_t>(records.size())));
  }
  const Bytes file =
      DatabaseFile(SampleHeader(), static_cast<std::uint16_t>(records.size()), records);
  WriteFile(database, file);

  DatabaseState state;
  LogoStore store;
  RecordingUserInterface ui;
  ASSERT_TRUE(LoadDatabase(state, store, ui));
  std::vector<std::string> expected_calls;
  for (const std::string& name : names) {
    expected_calls.push_back("AddPictureMenuItem " + name);
  }
  expected_calls.emplace_back("RefreshMenuBar");
  expected_calls.emplace_back("RepaintPreview");
  EXPECT_EQ(ui.calls, expected_calls);

  RecordingUserInterface save_ui;
  ASSERT_TRUE(SaveDatabase(state, store, save_ui));
  const Bytes saved = ReadFile(database);
  const std::size_t records_at = 80 + 8 * records.size();
  ASSERT_EQ(saved.size(), records_at + kRecordBytes * records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto at = saved.begin() + static_cast<std::ptrdiff_t>(records_at + kRecordBytes * i);
    EXPECT_EQ(Bytes(at, at + kRecordBytes), Bytes(records[i].begin(), records[i].end()))
        << names[i];
  }
}

}  // namespace
}  // namespace logo
