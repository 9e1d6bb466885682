// The load, the save (by rename and in place) and the import of a Nokia file with each call
// to the file system failing in turn, N = 1, 2, ... until the operation runs without reaching
// the fault. After each run: the message that belongs to the failure, no descriptor left
// open, no temporary file left, and the database byte for byte the old one or the complete
// new one; "may be damaged" only where an in-place write could not be undone either.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QThreadPool>

#include <filesystem>
#include <functional>
#include <latch>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/database_save.h"
#include "images/import_picture_file.h"
#include "logo/backup_database.h"
#include "logo/database_location.h"
#include "logo/graphic_file.h"
#include "logo/logo_store.h"
#include "logo/messages.h"
#include "tests/faults/file_system_faults.h"
#include "tests/support/captured_standard_error.h"
#include "tests/support/database_builder.h"
#include "tests/support/files.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/scratch_folder.h"

namespace logo {
namespace {

using images::ImportPictureFile;

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::MakeStoredRecord;
using logo_test::NamesIn;
using logo_test::ReadFile;
using logo_test::RecordingUserInterface;
using logo_test::SampleHeader;
using logo_test::StoredFormsOf;
using logo_test::StoredRecord;
using logo_test::WriteFile;

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

std::vector<StoredRecord> Records(std::size_t count, std::uint8_t seed) {
  std::vector<StoredRecord> records;
  for (std::size_t i = 0; i < count; ++i) {
    records.push_back(
        MakeStoredRecord("r" + std::to_string(i), static_cast<std::uint8_t>(seed + i)));
  }
  return records;
}

// Runs operation once for each n = 1, 2, ... with the nth file-system call failing (and, when
// lasting, every call after it), until a run reaches no fault. prepare runs before each run
// and check after it, both with no fault armed. The names of the calls that failed.
std::set<std::string> ForEveryFailingCall(bool lasting, const std::function<void()>& prepare,
                                          const std::function<bool()>& operation,
                                          const std::function<void(bool succeeded)>& check) {
  std::set<std::string> failed;
  for (long n = 1; n < 100'000; ++n) {
    prepare();
    const std::size_t descriptors = OpenDescriptors();
    ArmFileSystemFault(n, lasting ? 1 : 0);
    const bool succeeded = operation();
    const long calls = DisarmFileSystemFault();
    const char* call = FailedFileSystemCall();
    SCOPED_TRACE("call " + std::to_string(n) + " failing: " + (call == nullptr ? "none" : call));
    EXPECT_EQ(OpenDescriptors(), descriptors) << "a descriptor was left open";
    check(succeeded);
    if (call == nullptr) {
      EXPECT_LT(calls, n);
      EXPECT_TRUE(succeeded) << "the run without a fault must succeed";
      return failed;
    }
    failed.insert(call);
    if (::testing::Test::HasFailure()) {
      return failed;  // the first broken run says enough
    }
  }
  ADD_FAILURE() << "the operation never ran without reaching the fault";
  return failed;
}

class EveryFailingCall : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path DatabasePath() const { return dir_ / "LogoferryDB.PDB"; }

  // The database holds old_records, is loaded, and the store then holds new_records.
  void PrepareSave(const std::vector<StoredRecord>& old_records,
                   const std::vector<StoredRecord>& new_records) {
    WriteFile(DatabasePath(),
              logo_test::DatabaseFile(SampleHeader(),
                                      static_cast<std::uint16_t>(old_records.size()), old_records));
    state_ = DatabaseState();
    store_ = LogoStore();
    ASSERT_TRUE(LoadDatabaseAt(DatabasePath().string(), state_, store_, ui_));
    store_ = LogoStore();
    for (const StoredRecord& record : new_records) {
      store_.collection.AppendRecord(LogoRecord::FromStoredForm(record));
    }
    ui_ = RecordingUserInterface();
  }

  logo_test::ScratchFolder dir_;
  DatabaseState state_;
  LogoStore store_;
  RecordingUserInterface ui_;
};

// Three blocks of records, read in one call with its short header and list; five, whose list
// is read on its own, so that a read fails part-way through the records too.
TEST_F(EveryFailingCall, LoadTellsItCouldNotReadAndKeepsNothing) {
  for (const auto& [count, read_by] :
       {std::pair<std::uint16_t, const char*>{1'100, "preadv"}, {2'100, "pread"}}) {
    SCOPED_TRACE(count);
    const std::vector<StoredRecord> records = Records(count, 1);
    const Bytes file = logo_test::DatabaseFile(SampleHeader(), count, records);
    WriteFile(DatabasePath(), file);
    const std::set<std::string> failed = ForEveryFailingCall(
        false,
        [&] {
          state_ = DatabaseState();
          store_ = LogoStore();
          ui_ = RecordingUserInterface();
        },
        [&] { return LoadDatabaseAt(DatabasePath().string(), state_, store_, ui_); },
        [&](bool loaded) {
          EXPECT_EQ(ReadFile(DatabasePath()), file);
          if (loaded) {
            EXPECT_EQ(StoredFormsOf(store_.collection), records);
            EXPECT_EQ(ui_.calls.size(), records.size() + 2);
          } else {
            EXPECT_EQ(ui_.calls,
                      std::vector<std::string>{"ShowMessage " +
                                               std::string(messages::kCouldNotReadDatabase)});
            EXPECT_EQ(store_.collection.Count(), 0);
          }
        });
    for (const char* call : {"open", "fstat", read_by}) {
      EXPECT_TRUE(failed.contains(call)) << call;
    }
  }
}

TEST_F(EveryFailingCall, SaveByRenameKeepsTheOldDatabaseOrWritesTheWholeNewOne) {
  const std::vector<StoredRecord> old_records = Records(3, 1);
  const std::vector<StoredRecord> new_records = Records(4, 9);
  const Bytes old_file = logo_test::DatabaseFile(SampleHeader(), 3, old_records);
  const Bytes new_file = logo_test::DatabaseFileAsSaved(SampleHeader(), new_records);
  const std::set<std::string> failed = ForEveryFailingCall(
      false, [&] { PrepareSave(old_records, new_records); },
      [&] { return SaveDatabase(state_, store_, ui_); },
      [&](bool saved) {
        EXPECT_EQ(NamesIn(dir_.Path()), std::vector<std::string>{"LogoferryDB.PDB"})
            << "no temporary file is left";
        if (saved) {
          EXPECT_EQ(ReadFile(DatabasePath()), new_file);
          EXPECT_EQ(ui_.Messages(),
                    std::vector<std::string>{std::string(messages::kReinstallDatabase)});
        } else {
          EXPECT_EQ(ReadFile(DatabasePath()), old_file);
          ASSERT_EQ(ui_.calls.size(), 1u);
          EXPECT_TRUE(ui_.Messages() == std::vector<std::string>{std::string(
                                            messages::kCouldNotOpenDatabaseForWriting)} ||
                      ui_.Messages() ==
                          std::vector<std::string>{std::string(messages::kCouldNotWriteDatabase)})
              << ui_.calls[0];
        }
      });
  for (const char* call :
       {"open", "pread", "mkostemp", "fchmod", "pwrite", "fsync", "close", "rename"}) {
    EXPECT_TRUE(failed.contains(call)) << call;
  }
}

// A file another program changed since the load, one way its status shows and one way only
// its contents show, saved after a Yes: the question comes first, whichever call fails. A
// failure on the new file, which for a file that looks unchanged is written before the old
// one is read and checked, is told after the answer. A failure leaves the other program's
// file and no temporary file.
TEST_F(EveryFailingCall, SaveOfAChangedFileAsksBeforeItTellsAFailure) {
  const std::vector<StoredRecord> old_records = Records(3, 1);
  const std::vector<StoredRecord> new_records = Records(4, 9);
  const Bytes new_file = logo_test::DatabaseFileAsSaved(SampleHeader(), new_records);
  const std::string question = "AskYesNo " + std::string(messages::kDatabaseChangedSinceRead);
  const std::vector<std::string> saved_calls = {
      question, "ShowMessage " + std::string(messages::kReinstallDatabase)};
  const std::vector<std::string> not_written_calls = {
      question, "ShowMessage " + std::string(messages::kCouldNotWriteDatabase)};
  struct Case {
    const char* what;
    Bytes theirs;
    bool times_put_back;
  };
  for (const Case& c : {Case{"rewritten at another size",
                             logo_test::DatabaseFile(SampleHeader(), 2, Records(2, 40)), false},
                        Case{"rewritten at the same size, times put back",
                             logo_test::DatabaseFile(SampleHeader(), 3, Records(3, 40)), true}}) {
    SCOPED_TRACE(c.what);
    const std::set<std::string> failed = ForEveryFailingCall(
        false,
        [&] {
          PrepareSave(old_records, new_records);
          struct stat loaded {};
          ASSERT_EQ(::stat(DatabasePath().c_str(), &loaded), 0);
          WriteFile(DatabasePath(), c.theirs);
          if (c.times_put_back) {
            const struct timespec times[2] = {loaded.st_atim, loaded.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, DatabasePath().c_str(), times, 0), 0);
          }
          ui_.yes_no_answers = {true};
        },
        [&] { return SaveDatabase(state_, store_, ui_); },
        [&](bool saved) {
          EXPECT_EQ(NamesIn(dir_.Path()), std::vector<std::string>{"LogoferryDB.PDB"})
              << "no temporary file is left";
          EXPECT_EQ(ReadFile(DatabasePath()), saved ? new_file : c.theirs);
          const std::string call = FailedFileSystemCall() == nullptr ? "" : FailedFileSystemCall();
          if (saved) {
            EXPECT_EQ(ui_.calls, saved_calls);
          } else if (call == "pwrite" || call == "fchmod" || call == "fsync") {
            EXPECT_EQ(ui_.calls, not_written_calls);
          }
        });
    for (const char* call : {"pread", "pwrite", "fchmod", "fsync"}) {
      EXPECT_TRUE(failed.contains(call)) << call;
    }
  }
}

// A second hard link makes the save write in place. A fault that lasts (a disk that has gone
// bad) also stops the old contents from being written back: only then may the file be
// damaged, and the user is told so.
TEST_F(EveryFailingCall, SaveInPlaceUndoesAFailedWriteOrSaysTheFileMayBeDamaged) {
  const std::vector<StoredRecord> old_records = Records(3, 1);
  struct Case {
    const char* what;
    std::vector<StoredRecord> new_records;
    bool lasting;
  };
  for (const Case& c : {Case{"longer, one fault", Records(5, 9), false},
                        Case{"shorter, one fault", Records(1, 9), false},
                        Case{"longer, lasting fault", Records(5, 9), true},
                        Case{"shorter, lasting fault", Records(1, 9), true}}) {
    SCOPED_TRACE(c.what);
    const Bytes old_file = logo_test::DatabaseFile(SampleHeader(), 3, old_records);
    const Bytes new_file = logo_test::DatabaseFileAsSaved(SampleHeader(), c.new_records);
    const fs::path second = dir_ / "second";
    bool damaged_told = false;
    const std::set<std::string> failed = ForEveryFailingCall(
        c.lasting,
        [&] {
          fs::remove(second);
          PrepareSave(old_records, c.new_records);
          fs::create_hard_link(DatabasePath(), second);
        },
        [&] { return SaveDatabase(state_, store_, ui_); },
        [&](bool saved) {
          EXPECT_EQ(NamesIn(dir_.Path()), (std::vector<std::string>{"LogoferryDB.PDB", "second"}));
          EXPECT_TRUE(fs::equivalent(DatabasePath(), second)) << "still one file under two names";
          const std::vector<std::string> told = ui_.Messages();
          ASSERT_EQ(told.size(), 1u);
          if (saved) {
            EXPECT_EQ(ReadFile(DatabasePath()), new_file);
          } else if (told[0] == messages::kDatabaseMayBeDamaged) {
            EXPECT_TRUE(c.lasting) << "one fault is always undone";
            damaged_told = true;
          } else {
            EXPECT_EQ(ReadFile(DatabasePath()), old_file);
            EXPECT_TRUE(told[0] == messages::kCouldNotWriteDatabase ||
                        told[0] == messages::kCouldNotOpenDatabaseForWriting)
                << told[0];
          }
        });
    for (const char* call : {"pwrite", "ftruncate", "fsync"}) {
      EXPECT_TRUE(failed.contains(call)) << call;
    }
    EXPECT_EQ(failed.contains("posix_fallocate"), c.new_records.size() > old_records.size());
    EXPECT_EQ(damaged_told, c.lasting);
  }
}

TEST_F(EveryFailingCall, ImportTellsItCouldNotOpenTheFileAndChangesNothing) {
  std::string text = "NOL" + std::string(17, '\0') + std::string(1008, '0');
  text[20 + 3] = '1';
  WriteFile(dir_ / "mylogo.nol", std::string_view(text));
  LogoBitmap expected;
  expected.SetPixel(0, 3);
  const std::set<std::string> failed = ForEveryFailingCall(
      false,
      [&] {
        store_ = LogoStore();
        ui_ = RecordingUserInterface();
      },
      [&] { return ImportGraphicFile((dir_ / "mylogo.nol").string(), store_, ui_); },
      [&](bool imported) {
        if (imported) {
          ASSERT_EQ(store_.collection.Count(), 1);
          EXPECT_EQ(store_.collection.RecordAt(0)->picture, expected);
        } else {
          EXPECT_EQ(ui_.calls, std::vector<std::string>{"ShowMessage " +
                                                        std::string(messages::kCouldNotOpenFile)});
          EXPECT_EQ(store_.collection.Count(), 0);
        }
      });
  for (const char* call : {"open", "fstat", "pread", "close"}) {
    EXPECT_TRUE(failed.contains(call)) << call;
  }
}

// logoscope-cli's save of a database with a second hard link (written in place), keeping
// DB.bak first, with a lasting fault from each call on. Every failure is told in one line of
// the command's own; the database is the old one or the new one unless the command says it
// may be damaged, and then, where it says so, DB.bak holds the old one. DB.bak is always
// either what stood there (a symbolic link to a decoy, whose file is never written) or a file
// of its own holding the database as it was, private as the database is (0600); no
// temporary file is left.
TEST_F(EveryFailingCall, CommandLineSaveTellsEachFailureInItsOwnWordsAndKeepsDbBak) {
  const std::vector<StoredRecord> old_records = Records(3, 1);
  const std::vector<StoredRecord> new_records = Records(5, 9);
  const Bytes old_file = logo_test::DatabaseFile(SampleHeader(), 3, old_records);
  const Bytes new_file = logo_test::DatabaseFileAsSaved(SampleHeader(), new_records);
  const Bytes older_backup = logo_test::BytesOf("older");
  const fs::path backup = dir_ / "LogoferryDB.PDB.bak";
  const fs::path decoy = dir_ / "decoy";
  const std::string prefix = "logoscope-cli: ";
  logo_test::CapturedStandardError err;
  for (const bool lasting : {false, true}) {
    SCOPED_TRACE(lasting ? "a lasting fault" : "one fault");
    bool damaged_told = false;
    ForEveryFailingCall(
        lasting,
        [&] {
          for (const std::string& name : NamesIn(dir_.Path())) {
            fs::remove(dir_ / name);
          }
          WriteFile(decoy, older_backup);
          fs::create_symlink(decoy, backup);
          PrepareSave(old_records, new_records);
          ::chmod(DatabasePath().c_str(), 0600);
          fs::create_hard_link(DatabasePath(), dir_ / "second");
          err.Clear();
        },
        [&] { return cli::SaveWithBackup(state_, store_.collection, cli::SaveOptions{}, nullptr); },
        [&](bool saved) {
          EXPECT_EQ(ReadFile(decoy), older_backup) << "the link's file is never written";
          std::vector<std::string> names = NamesIn(dir_.Path());
          // A disk gone bad refuses to remove DB.bak's temporary file too; one fault never.
          if (lasting && !names.empty() && names[0].starts_with(".LogoferryDB.PDB.bak.")) {
            names.erase(names.begin());
          }
          EXPECT_EQ(names, (std::vector<std::string>{"LogoferryDB.PDB", "LogoferryDB.PDB.bak",
                                                     "decoy", "second"}));
          const Bytes kept = ReadFile(backup);
          if (!fs::is_symlink(backup)) {
            EXPECT_EQ(kept, old_file) << "DB.bak is a copy or untouched";
            EXPECT_EQ(fs::status(backup).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
          }
          std::istringstream lines(err.Text());
          std::string save_line;
          for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.starts_with(prefix) && line.ends_with(".")) << line;
            EXPECT_EQ(line.find("Logoscope:"), std::string::npos) << line;
            if (line.starts_with(prefix + DatabasePath().string() + ": ")) {
              EXPECT_TRUE(save_line.empty()) << "the save is told once";
              save_line = line;
            }
          }
          if (saved) {
            EXPECT_EQ(ReadFile(DatabasePath()), new_file);
            EXPECT_TRUE(save_line.empty()) << save_line;
            return;
          }
          ASSERT_FALSE(save_line.empty()) << err.Text();
          if (save_line.find("may be damaged") == std::string::npos) {
            EXPECT_EQ(ReadFile(DatabasePath()), old_file) << save_line;
            return;
          }
          damaged_told = true;
          if (save_line.find(".bak holds it") != std::string::npos) {
            EXPECT_EQ(kept, old_file);
          }
        });
    EXPECT_EQ(damaged_told, lasting) << "only a lasting fault in the write damages the file";
  }
}

// The same save with --force, which writes a damaged database only where DB.bak keeps it:
// whatever call fails, the database is never changed unless DB.bak is a file of its own
// holding it as it was; a copy that fails stops the save, told once, before the write.
TEST_F(EveryFailingCall, ForcedCommandLineSaveChangesTheDatabaseOnlyOnceDbBakHoldsIt) {
  const std::vector<StoredRecord> old_records = Records(3, 1);
  const Bytes old_file = logo_test::DatabaseFile(SampleHeader(), 3, old_records);
  const Bytes new_file = logo_test::DatabaseFileAsSaved(SampleHeader(), Records(5, 9));
  const fs::path backup = dir_ / "LogoferryDB.PDB.bak";
  logo_test::CapturedStandardError err;
  for (const bool lasting : {false, true}) {
    SCOPED_TRACE(lasting ? "a lasting fault" : "one fault");
    bool copy_refused = false;
    ForEveryFailingCall(
        lasting,
        [&] {
          for (const std::string& name : NamesIn(dir_.Path())) {
            fs::remove(dir_ / name);
          }
          PrepareSave(old_records, Records(5, 9));
          err.Clear();
        },
        [&] {
          return cli::SaveWithBackup(state_, store_.collection,
                                     cli::SaveOptions{cli::Backup::kKeep, /*force=*/true}, nullptr);
        },
        [&](bool saved) {
          const Bytes database = ReadFile(DatabasePath());
          if (database != old_file) {
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(backup))) << err.Text();
            EXPECT_EQ(ReadFile(backup), old_file);
          }
          if (saved) {
            EXPECT_EQ(database, new_file);
            EXPECT_EQ(err.Text(), "");
          } else if (err.Text().starts_with("logoscope-cli: " + backup.string() + ": ")) {
            copy_refused = true;
            // The system's reason, whichever call failed, then that nothing was saved.
            EXPECT_TRUE(
                err.Text().ends_with("; --force needs the copy there, so nothing was "
                                     "saved.\n"))
                << err.Text();
            EXPECT_EQ(err.Text().find('\n'), err.Text().size() - 1) << "told in one line";
            EXPECT_EQ(database, old_file);
          }
        });
    EXPECT_TRUE(copy_refused) << "a fault in the copy stops the save";
  }
}

// The window's load, which finds the database through the settings file: with the settings
// file in place, and on a first run, where the user chooses the database and the settings
// file is written. A failing call leaves the database as it was and the settings file either
// as it was or, on a first run, whole or not there at all; the program never asks the user
// more than once, and the working directory is the one it started in.
TEST_F(EveryFailingCall, LoadThroughTheSettingsFileKeepsBothFiles) {
  const std::vector<StoredRecord> records = Records(3, 1);
  const Bytes file = logo_test::DatabaseFile(SampleHeader(), 3, records);
  WriteFile(DatabasePath(), file);
  const fs::path settings = dir_ / kSettingsFileName;
  const std::string settings_line = DatabasePath().string() + "\n";
  const logo_test::ScopedWorkingDirectory in_dir(dir_.Path());

  for (const bool first_run : {false, true}) {
    SCOPED_TRACE(first_run ? "first run" : "settings file in place");
    const std::set<std::string> failed = ForEveryFailingCall(
        false,
        [&] {
          fs::remove(settings);
          if (!first_run) {
            WriteFile(settings, std::string_view(settings_line));
          }
          state_ = DatabaseState();
          store_ = LogoStore();
          ui_ = RecordingUserInterface();
          ui_.dialog_answers.push_back(DatabasePath().string());
        },
        [&] { return LoadDatabase(state_, store_, ui_); },
        [&](bool loaded) {
          EXPECT_EQ(fs::current_path(), dir_.Path());
          EXPECT_EQ(ReadFile(DatabasePath()), file);
          if (fs::exists(settings) || !first_run) {
            EXPECT_EQ(ReadFile(settings), Bytes(settings_line.begin(), settings_line.end()));
          }
          std::vector<std::string> messages = ui_.Messages();
          if (!messages.empty() && messages.front() == messages::kLocateDatabase) {
            messages.erase(messages.begin());
          }
          if (loaded) {
            EXPECT_EQ(StoredFormsOf(store_.collection), records);
            EXPECT_TRUE(messages.empty()) << messages.front();
            return;
          }
          EXPECT_EQ(store_.collection.Count(), 0);
          ASSERT_EQ(messages.size(), 1u);
          EXPECT_TRUE(messages[0] == messages::kCouldNotWriteSettings ||
                      messages[0] == messages::kCouldNotReadDatabase)
              << messages[0];
        });
    // The settings file is read with plain reads and written through the C library's stream,
    // whose own writes inside it are not interposed; its opening and closing are. The small
    // database is read in one call.
    const std::vector<const char*> calls_reached =
        first_run ? std::vector<const char*>{"open", "fopen", "fclose", "fstat", "preadv"}
                  : std::vector<const char*>{"open", "fstat", "read", "close", "preadv"};
    for (const char* call : calls_reached) {
      EXPECT_TRUE(failed.contains(call)) << call;
    }
  }
}

// The one import path the window, drops and logoscope-cli use, on a Nokia file (read by our
// code), on a small PBM (read whole, then decoded by Qt's reader from memory) and on a PGM
// too large to be read whole (decoded by Qt's reader from the open file). A failing call
// gives one of the two import messages and changes nothing; it never imports a picture read
// only in part.
TEST_F(EveryFailingCall, PictureImportTellsTheFailureAndNeverImportsAPartPicture) {
  std::string nol = "NOL" + std::string(17, '\0') + std::string(1008, '0');
  nol[20 + 3] = '1';
  nol[20 + 1007] = '1';
  WriteFile(dir_ / "mylogo.nol", std::string_view(nol));
  std::string pbm = "P4\n72 14\n" + std::string(126, '\0');
  pbm[9] = static_cast<char>(0x10);        // row 0, column 3
  pbm[9 + 125] = static_cast<char>(0x01);  // row 13, column 71
  WriteFile(dir_ / "mylogo.pbm", std::string_view(pbm));
  // 600 x 500 grey pixels, white but for the two dark ones in the centred 72 x 14 window.
  constexpr int kWidth = 600;
  constexpr int kHeight = 500;
  const std::string pgm_header = "P5\n600 500\n255\n";
  std::string pgm = pgm_header + std::string(kWidth * kHeight, '\xff');
  const auto pgm_pixel = [&](int row, int column) -> char& {
    const int top = (kHeight - 14) / 2;
    const int left = (kWidth - 72) / 2;
    return pgm[pgm_header.size() + static_cast<std::size_t>((top + row) * kWidth + left + column)];
  };
  pgm_pixel(0, 3) = '\0';
  pgm_pixel(13, 71) = '\0';
  WriteFile(dir_ / "mylogo.pgm", std::string_view(pgm));
  LogoBitmap expected;
  expected.SetPixel(0, 3);
  expected.SetPixel(13, 71);

  struct Case {
    const char* file;
    std::vector<const char*> calls_reached;
  };
  const Case cases[] = {
      {"mylogo.nol", {"open", "fstat", "pread"}},
      {"mylogo.pbm", {"open", "fstat", "pread"}},
      {"mylogo.pgm", {"open", "fstat", "pread", "read"}},
  };
  // Qt converts a large picture on its thread pool, whose threads each hold an eventfd of
  // their own from their start on. The pool starts a thread whenever none is idle, which on a
  // busy machine can happen in any run: start every thread it may have and keep them, before
  // the descriptors are counted.
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setExpiryTimeout(-1);
  const auto all_running = std::make_shared<std::latch>(pool->maxThreadCount());
  for (int i = 0; i < pool->maxThreadCount(); ++i) {
    pool->start([all_running] { all_running->arrive_and_wait(); });
  }
  all_running->wait();
  ASSERT_TRUE(ImportPictureFile((dir_ / "mylogo.pgm").string(), store_, ui_).Imported());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::set<std::string> failed = ForEveryFailingCall(
        false,
        [&] {
          store_ = LogoStore();
          ui_ = RecordingUserInterface();
        },
        [&] {
          const std::string path = (dir_ / c.file).string();
          return TellImportOutcome(ImportPictureFile(path, store_, ui_), path, ui_);
        },
        [&](bool imported) {
          if (imported) {
            ASSERT_EQ(store_.collection.Count(), 1);
            EXPECT_EQ(store_.collection.RecordAt(0)->picture, expected);
            return;
          }
          ASSERT_EQ(ui_.calls.size(), 1u);
          EXPECT_TRUE(ui_.calls[0] == "ShowMessage " + std::string(messages::kCouldNotOpenFile) ||
                      ui_.calls[0] == "ShowMessage " + std::string(messages::kNoValidPixFile))
              << ui_.calls[0];
          EXPECT_EQ(store_.collection.Count(), 0);
        });
    for (const char* call : c.calls_reached) {
      EXPECT_TRUE(failed.contains(call)) << call;
    }
  }
}

}  // namespace
}  // namespace logo
