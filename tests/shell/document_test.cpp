// The document: importing through File > Open, the caption, reopening, new documents, and
// writing the backup database with File > Save and Ctrl+S.
#include <gmock/gmock.h>
#include <QAction>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "logo/backup_database.h"
#include "logo/messages.h"
#include "res/resource.h"
#include "shell/program_state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/framework_widgets.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/scratch_folder.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;

// The exact texts the recording answerer logs for each modal window; Seen() lists them in the
// order the windows appeared.
constexpr char kOpenDialog[] = "file dialog [Open] All Files (*.*)";
// Shown after every save that writes the database in these tests, so its presence marks a
// successful save.
constexpr char kReinstall[] = "message [Logoscope] Reinstall the Logoferry backup database.";
constexpr char kBusy[] =
    "message [Logoscope] Another program is changing the backup database, so nothing was saved. "
    "Save again in a moment.";
// The question asked when the database on disk differs from what the program last read or wrote.
constexpr char kChangedSinceRead[] =
    "message [Logoscope] LogoferryDB.PDB was changed by another program after Logoscope read "
    "it. Saving replaces those changes with Logoscope's pictures. Save anyway?";

// Each test starts with a database holding one picture, base, with the pixel at 0,0 set. It stops
// at once if the program does not start.
class DocumentTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}})}});
    ASSERT_TRUE(Start());
  }

  // File > Open as the user does it: the menu item, then the file typed into the dialog.
  void OpenThroughTheMenu(const std::string& path) {
    // The answer is queued before the trigger, because the dialog is modal and must find its
    // answer waiting when it opens.
    answerer_.Then(ModalAnswerer::OpenFile(path));
    TriggerFileMenuItem(ID_FILE_OPEN);
  }

  // Scans popup 0, the File menu, for the action whose data holds the command id, and Settle lets
  // the work it starts finish before the test looks. A missing item is recorded as a failure
  // without ending the test.
  void TriggerFileMenuItem(std::uint16_t command) {
    for (QAction* action : OpenPopup(0)) {
      if (action->data().toUInt() == command) {
        action->trigger();
        Settle();
        return;
      }
    }
    ADD_FAILURE() << "no File menu item for " << command;
  }

  // The record names in collection order, the form most checks compare against.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const logo::LogoRecord& record : Program().store.collection) {
      names.push_back(record.Name());
    }
    return names;
  }
};

// The record takes the file's name without its extension and is appended after base, so its menu
// entry is ID_PICTURE_FIRST + 1.
TEST_F(DocumentTest, OpenImportsTheFileAndTitlesTheWindow) {
  const logo::LogoBitmap picture = PictureWith({{5, 10}, {5, 11}, {6, 10}});
  const std::string path = WriteNolFile("mylogo.nol", picture);
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  OpenThroughTheMenu(path);
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kOpenDialog));
  EXPECT_EQ(Caption(), "mylogo.nol - Logoscope");
  EXPECT_THAT(Names(), ElementsAre("base", "mylogo"));
  EXPECT_EQ(Preview(), ExpectedPreview(picture));
  QAction* entry = PictureEntry(ID_PICTURE_FIRST + 1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text().toStdString(), "mylogo");
}

TEST_F(DocumentTest, APlaceholderInTheFileNameShowsLiterallyInTheCaption) {
  // Qt reads "[*]" in a caption as the place of its modified marker.
  App().OpenDocumentFile(WriteNolFile("a[*].nol", PictureWith({{3, 3}})));
  Settle();
  EXPECT_THAT(Names(), ElementsAre("base", "a[*]"));
  EXPECT_EQ(Caption(), "a[*].nol - Logoscope");
}

TEST_F(DocumentTest, TheOpenDialogListsEveryFileDotlessOnesToo) {
  std::filesystem::create_directories(Folder() / "sub");
  logo_test::WriteFile(Folder() / "mylogo", NolFileBytes(PictureWith({{1, 2}})));
  std::vector<std::string> names;
  answerer_.Then(ModalAnswerer::Inspect(
      [&](QWidget& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        files->setDirectory(QString::fromStdString(Folder().string()));
        const QModelIndex folder = model->index(files->directory().absolutePath());
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }, 5000));
        QTest::qWait(200);
        for (int row = 0; row < model->rowCount(folder); ++row) {
          names.push_back(model->index(row, 0, folder).data().toString().toStdString());
        }
      },
      ModalAnswerer::OpenFile((Folder() / "mylogo").string())));
  TriggerFileMenuItem(ID_FILE_OPEN);
  // A dotless file, the database, the settings file and a subfolder must all appear, so the
  // dialog's filter hides nothing.
  EXPECT_THAT(names,
              ::testing::IsSupersetOf({"mylogo", "LogoferryDB.PDB", "Logoscope.ini", "sub"}));
  EXPECT_EQ(Caption(), "mylogo - Logoscope");
  EXPECT_THAT(Names(), ElementsAre("base", "mylogo"));
}

TEST_F(DocumentTest, ReopeningTheSameFileImportsNothingUntilAnotherOpenOrNew) {
  const std::string first = WriteNolFile("first.nol", PictureWith({{0, 1}}));
  const std::string second = WriteNolFile("second.nol", PictureWith({{0, 2}}));
  std::filesystem::create_directories(Folder() / "dir");

  // Reopening the current file, whatever the spelling of its path, imports nothing; opening
  // another file or choosing New makes the same file count as new again.
  OpenThroughTheMenu(first);
  OpenThroughTheMenu(first);
  // The same file by another spelling of its path is still the same file.
  OpenThroughTheMenu((Folder() / "dir" / ".." / "first.nol").string());
  EXPECT_THAT(Names(), ElementsAre("base", "first"));

  OpenThroughTheMenu(second);
  OpenThroughTheMenu(first);
  EXPECT_THAT(Names(), ElementsAre("base", "first", "second", "first"));

  ASSERT_TRUE(SendCommand(ID_FILE_NEW));
  OpenThroughTheMenu(first);
  EXPECT_THAT(Names(), ElementsAre("base", "first", "second", "first", "first"));
  EXPECT_EQ(Caption(), "first.nol - Logoscope");
  // Five records exist, at ids ID_PICTURE_FIRST to ID_PICTURE_FIRST + 4, and no sixth.
  EXPECT_NE(PictureEntry(ID_PICTURE_FIRST + 4), nullptr);
  EXPECT_EQ(PictureEntry(ID_PICTURE_FIRST + 5), nullptr);
}

TEST_F(DocumentTest, NewLeavesCollectionMenuAndPreviewAsTheyAre) {
  const logo::LogoBitmap picture = PictureWith({{9, 9}});
  OpenThroughTheMenu(WriteNolFile("mylogo.nol", picture));
  const std::vector<QAction*> entries_before = OpenPopup(1);
  PressKey(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  EXPECT_THAT(Names(), ElementsAre("base", "mylogo"));
  // The same QAction pointers as before, so New did not rebuild popup 1.
  EXPECT_EQ(OpenPopup(1), entries_before);
  EXPECT_EQ(Preview(), ExpectedPreview(picture));
}

TEST_F(DocumentTest, ACancelledOpenChangesNothing) {
  answerer_.Then(ModalAnswerer::Cancel());
  const QImage before = Preview();
  TriggerFileMenuItem(ID_FILE_OPEN);
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kOpenDialog));
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  EXPECT_THAT(Names(), ElementsAre("base"));
  EXPECT_EQ(Preview(), before);
}

TEST_F(DocumentTest, AFileThatIsNoGraphicIsReportedAndChangesNothing) {
  const std::string good = WriteNolFile("good.nol", PictureWith({{2, 2}}));
  OpenThroughTheMenu(good);
  logo_test::WriteFile(Folder() / "notes.txt", "hello, this is no picture at all");
  // Two answers: the file name for the dialog, then OK for the error message that follows.
  answerer_.Then(ModalAnswerer::OpenFile((Folder() / "notes.txt").string()));
  answerer_.Then(ModalAnswerer::PressOk());
  TriggerFileMenuItem(ID_FILE_OPEN);
  EXPECT_THAT(answerer_.Seen(),
              ElementsAre(kOpenDialog, kOpenDialog, "message [Logoscope] No valid Pix file."));
  EXPECT_EQ(Caption(), "good.nol - Logoscope");
  EXPECT_THAT(Names(), ElementsAre("base", "good"));
  EXPECT_EQ(Preview(), ExpectedPreview(PictureWith({{2, 2}})));
}

TEST_F(DocumentTest, ANamedPipeIsReportedAndChangesNothing) {
  const std::string good = WriteNolFile("good.nol", PictureWith({{2, 2}}));
  OpenThroughTheMenu(good);
  const std::filesystem::path pipe = Folder() / "pipe.nol";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
  // Opening a pipe for reading waits for a writer. Should the program do so, this writer
  // comes along, so that the test fails instead of hanging.
  std::atomic<int> opened_by_the_program{0};
  // Polls every millisecond until stopped. A non-blocking open for writing succeeds only while
  // some reader has the pipe open, so each success means the program opened it for reading.
  std::jthread writer([&pipe, &opened_by_the_program](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      // Without a reader at the other end this fails at once.
      if (const int end = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
        ++opened_by_the_program;
        ::close(end);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  answerer_.Then(ModalAnswerer::OpenFile(pipe.string()));
  answerer_.Then(ModalAnswerer::PressOk());
  TriggerFileMenuItem(ID_FILE_OPEN);
  // The writer is stopped and joined before its count is read, so no late open goes uncounted.
  writer.request_stop();
  writer.join();
  // Zero means the program reported the failure without ever opening the pipe.
  EXPECT_EQ(opened_by_the_program, 0);
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kOpenDialog, kOpenDialog,
                                            "message [Logoscope] Failed to open document."));
  EXPECT_EQ(Caption(), "good.nol - Logoscope");
  EXPECT_THAT(Names(), ElementsAre("base", "good"));
  EXPECT_EQ(Preview(), ExpectedPreview(PictureWith({{2, 2}})));
}

// label names the instantiation and is what PrintTo shows; use_key picks Ctrl+S over the menu
// item.
struct SaveCase {
  const char* label;
  bool use_key;
};
void PrintTo(const SaveCase& value, std::ostream* out) {
  *out << value.label;
}

class SaveTest : public DocumentTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, WritesTheWholeCollectionIntoTheDatabaseAndNeverTheGraphicFile) {
  const std::string path = WriteNolFile("mylogo.nol", PictureWith({{4, 4}}));
  const logo_test::Bytes graphic = logo_test::ReadFile(path);
  OpenThroughTheMenu(path);
  answerer_.Then(ModalAnswerer::PressOk());
  if (GetParam().use_key) {
    PressKey(Qt::Key_S, Qt::ControlModifier);
  } else {
    TriggerFileMenuItem(ID_DATABASE_SAVE);
  }
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kOpenDialog, kReinstall));
  // The graphic file keeps its bytes: a save writes only the database, here holding base and
  // mylogo in that order.
  EXPECT_EQ(logo_test::ReadFile(path), graphic);
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()),
            DatabaseBytes({{"base", PictureWith({{0, 0}})}, {"mylogo", PictureWith({{4, 4}})}}));
  EXPECT_EQ(Caption(), "mylogo.nol - Logoscope");
}

// Another program (the handheld's synchronisation) rewrites the database after the start.
TEST_F(DocumentTest, SaveAsksBeforeReplacingADatabaseChangedSinceTheLoad) {
  // Writing the database after Start makes the file differ from what the program read.
  const logo_test::Bytes synced = DatabaseBytes({{"synced", PictureWith({{2, 2}})}});
  logo_test::WriteFile(DatabasePath(), synced);

  // Escape answers the question No, and nothing is written.
  answerer_.Then(ModalAnswerer::PressEscape());
  TriggerFileMenuItem(ID_DATABASE_SAVE);
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kChangedSinceRead));
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), synced) << "No writes nothing";

  // Yes to the question, then OK to the reminder; the database then holds the program's
  // collection, and synced is gone.
  answerer_.Then(ModalAnswerer::PressYes());
  answerer_.Then(ModalAnswerer::PressOk());
  TriggerFileMenuItem(ID_DATABASE_SAVE);
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kChangedSinceRead, kChangedSinceRead, kReinstall));
  const logo_test::Bytes ours = DatabaseBytes({{"base", PictureWith({{0, 0}})}});
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), ours);

  answerer_.Then(ModalAnswerer::PressOk());
  TriggerFileMenuItem(ID_DATABASE_SAVE);
  EXPECT_THAT(answerer_.Seen(),
              ElementsAre(kChangedSinceRead, kChangedSinceRead, kReinstall, kReinstall))
      << "the program's own save is not another program's change";
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), ours);
}

// logoscope-cli (or any program) holds the database's lock: the save waits a little, then
// says so and changes nothing; once the lock is free the same save succeeds.
TEST_F(DocumentTest, SaveWhileAnotherProgramHoldsTheLockChangesNothingAndSaysSo) {
  App().OpenDocumentFile(WriteNolFile("mylogo.nol", PictureWith({{4, 4}})));
  Settle();
  const logo_test::Bytes before = logo_test::ReadFile(DatabasePath());
  // An exclusive flock on a descriptor of its own plays another program holding the database's
  // lock.
  const int holder = ::open(DatabasePath().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  answerer_.Then(ModalAnswerer::PressOk());
  const auto start = std::chrono::steady_clock::now();
  TriggerFileMenuItem(ID_DATABASE_SAVE);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kBusy));
  // Two seconds and the time the message box takes to be answered, well short of the ten a
  // command waits.
  EXPECT_LT(waited, std::chrono::seconds(5));
  // Neither the database nor the folder shows any trace of the refused save.
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), before);
  for (const std::string& name : logo_test::NamesIn(Folder())) {
    EXPECT_FALSE(name.starts_with(".")) << "nothing is left beside the database: " << name;
  }

  ::close(holder);
  // Closing the descriptor released the lock, so the same save now writes both pictures.
  answerer_.Then(ModalAnswerer::PressOk());
  TriggerFileMenuItem(ID_DATABASE_SAVE);
  EXPECT_THAT(answerer_.Seen(), ElementsAre(kBusy, kReinstall));
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()),
            DatabaseBytes({{"base", PictureWith({{0, 0}})}, {"mylogo", PictureWith({{4, 4}})}}));
}

// The window's save and a command that renames, started together again and again: whichever
// comes second either waits for the first or is told the file changed (the window, answered
// No) or refuses; nothing that reports success loses its change.
TEST_F(DocumentTest, SaveBesideACommandNeverLosesAChangeEitherReportsDone) {
  constexpr int kRounds = 12;
  int window_saved = 0;
  int command_saved = 0;
  // Stops at the first failing round, so one fault is not reported twelve times.
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The window first saves what it has, so that it knows the file as it is; it forgets what
    // it read before, so that this save asks nothing whoever wrote last.
    Program().database.file_as_known.reset();
    // This first save must write, giving the window a known copy of the file before the race.
    answerer_.Then(ModalAnswerer::PressOk());
    TriggerFileMenuItem(ID_DATABASE_SAVE);
    ASSERT_EQ(answerer_.Seen().back(), kReinstall);
    const std::string picture = "w" + std::to_string(round);
    const std::string renamed = "c" + std::to_string(round);
    // A fresh picture each round, so the window has a change of its own that could be lost.
    App().OpenDocumentFile(WriteNolFile(picture + ".nol", PictureWith({{1, round}})));
    Settle();

    // The command renames record 0 to renamed without a backup, with its output discarded.
    const std::string command = logo_test::ShellQuote(LOGOSCOPE_CLI) + " rename " +
                                logo_test::ShellQuote(DatabasePath().string()) + " 0 " + renamed +
                                " --no-backup >/dev/null 2>&1";
    // launch::async runs the command on its own thread while the window saves. The pause of 0, 4,
    // 8 or 12 ms, by round, shifts which one starts first.
    std::future<int> status =
        std::async(std::launch::async, [&command] { return logo_test::RunCommand(command); });
    ::usleep(static_cast<useconds_t>(round % 4 * 4'000));
    // One message whatever happens: the reminder, the lock's, or the question (answered No).
    answerer_.Then(ModalAnswerer::PressEscape());
    TriggerFileMenuItem(ID_DATABASE_SAVE);
    // get() waits for the command to exit, so the database is settled before it is read back.
    const int command_status = status.get();
    const std::string told = answerer_.Seen().back();

    // Loaded afresh into a state and store of their own, apart from the program's, to see what is
    // actually on disk.
    logo::DatabaseState state;
    logo::LogoStore store;
    logo_test::RecordingUserInterface ui;
    ASSERT_TRUE(logo::LoadDatabaseAt(DatabasePath().string(), state, store, ui));
    std::vector<std::string> names;
    for (const logo::LogoRecord& record : store.collection) {
      names.push_back(record.Name());
    }
    // Both can succeed only when the command follows the window's save, reads its picture in and
    // renames record 0. The other order ends with the window told that the file changed.
    if (told == kReinstall) {
      ++window_saved;
      EXPECT_THAT(names, ::testing::Contains(picture));
    } else {
      EXPECT_TRUE(told == kChangedSinceRead || told == kBusy) << told;
    }
    if (command_status == 0) {
      ++command_saved;
      EXPECT_EQ(names.at(0), renamed);
    }
    // The window keeps what it holds: a later round saves it all over the command's rename.
    EXPECT_TRUE(told == kReinstall || command_status == 0) << "one of the two saved";
  }
  // The counts go into the test's recorded properties, showing how often each side saved.
  RecordProperty("window_saved", window_saved);
  RecordProperty("command_saved", command_saved);
}

// The name generator makes each label the test name's suffix: FileSave and CtrlS.
INSTANTIATE_TEST_SUITE_P(MenuOrKey, SaveTest,
                         ::testing::Values(SaveCase{"FileSave", false}, SaveCase{"CtrlS", true}),
                         [](const ::testing::TestParamInfo<SaveCase>& save_case) {
                           return std::string(save_case.param.label);
                         });

}  // namespace
}  // namespace shell_test
