// The start: the first run's questions, the database load on the first paint, the early end
// after a failed load, a file named on the command line, and the normal end.
#include <gmock/gmock.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMainWindow>
#include <QSettings>
#include <QTest>
#include <algorithm>

#include "res/resource.h"
#include "shell/program_state.h"
#include "tests/faults/file_system_faults.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/framework_widgets.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StartTest : public ShellTest {};

// The names the file dialog lists in its current folder, once it has read the folder.
std::vector<std::string> ListedNames(QWidget& dialog) {
  // A native dialog would be neither a QFileDialog nor have a QFileSystemModel child, and then
  // there would be nothing to list.
  auto* files = qobject_cast<QFileDialog*>(&dialog);
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (files == nullptr || model == nullptr) {
    ADD_FAILURE() << "not Qt's own file dialog";
    return {};
  }
  // The model index of the folder the dialog currently shows; its rows are the names listed.
  const QModelIndex folder = model->index(files->directory().absolutePath());
  // The folder is read by a thread of its own; every case's folder has a "sub" folder.
  EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }, 5000));
  // A first row only means that reading has begun, so the extra wait lets the remaining rows
  // arrive.
  QTest::qWait(200);
  std::vector<std::string> names;
  for (int row = 0; row < model->rowCount(folder); ++row) {
    names.push_back(model->index(row, 0, folder).data().toString().toStdString());
  }
  // Sorted so that the order in which the file system returns names does not matter.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(StartTest, TheFirstRunAsksForTheDatabaseRemembersItAndLoadsIt) {
  // No Logoscope.ini. The database has a name that differs in case, beside files the
  // dialog's filter must leave out.
  const std::filesystem::path database = Folder() / "backup" / "logoferrydb.pdb";
  // The "sub" folder guarantees at least one row, which ListedNames waits for.
  std::filesystem::create_directories(Folder() / "backup" / "sub");
  const logo::LogoBitmap first = PictureWith({{3, 3}});
  logo_test::WriteFile(database, DatabaseBytes({{"first", first}, {"second", {}}}));
  logo_test::WriteFile(Folder() / "backup" / "other.pdb", "x");
  logo_test::WriteFile(Folder() / "backup" / "LogoferryDB.PDB.bak", "x");

  std::vector<std::string> listed;
  // Answers are used in order: OK for the first-run message, then the file dialog.
  answerer_.Then(ModalAnswerer::PressOk());
  answerer_.Then(ModalAnswerer::Inspect(
      [&](QWidget& dialog) {
        // The dialog opens on a folder of its own choosing; it is moved to the backup folder
        // before the listing.
        qobject_cast<QFileDialog*>(&dialog)->setDirectory(
            QString::fromStdString((Folder() / "backup").string()));
        listed = ListedNames(dialog);
      },
      ModalAnswerer::OpenFile(database.string())));
  ASSERT_TRUE(Start());

  EXPECT_THAT(answerer_.Seen(),
              ElementsAre("message [Logoscope] Locate the LogoferryDB.PDB backup file.",
                          "file dialog [Open] Logoferry Backup Database"));
  // Only the differently-cased database name and the folder are listed; the two decoy files are
  // filtered out.
  EXPECT_THAT(listed, ElementsAre("logoferrydb.pdb", "sub"));
  // The chosen path is remembered in the settings file as one line.
  EXPECT_EQ(logo_test::ReadFile(Folder() / "Logoscope.ini"),
            logo_test::BytesOf(database.string() + "\n"));
  EXPECT_EQ(Program().store.collection.Count(), 2);
  EXPECT_EQ(Preview(), ExpectedPreview(first));
  // The second record got the menu entry ID_PICTURE_FIRST + 1.
  EXPECT_NE(PictureEntry(ID_PICTURE_FIRST + 1), nullptr);
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
}

TEST_F(StartTest, ALoadedDatabaseStartsWithoutAQuestion) {
  const logo::LogoBitmap first = PictureWith({{0, 5}, {13, 0}});
  WriteDatabaseAndSettings({{"first", first}});
  ASSERT_TRUE(Start());
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
  // The load ran on the first paint during Start's Settle and cleared the flag.
  EXPECT_FALSE(Program().first_paint_pending);
  EXPECT_EQ(Program().database.path, DatabasePath().string());
  EXPECT_EQ(Preview(), ExpectedPreview(first));
}

TEST_F(StartTest, PaintsDuringTheFirstRunDialogsDoNotLoadAgain) {
  // While the first-run questions are open the view is painted again (shown, exposed); had
  // the flag been cleared after the load, each of those paints would ask once more.
  logo_test::WriteFile(DatabasePath(), DatabaseBytes({{"only", PictureWith({{1, 1}})}}));
  // A custom answer: it invalidates the frame and waits 50 ms so the view repaints while the
  // message is open, then presses OK.
  answerer_.Then([this](QWidget& dialog) {
    Frame().RedrawWindow(RDW_INVALIDATE | RDW_ERASE);
    QTest::qWait(50);
    ModalAnswerer::PressOk()(dialog);
  });
  answerer_.Then(ModalAnswerer::OpenFile(DatabasePath().string()));
  ASSERT_TRUE(Start());
  // Exactly two dialogs: the repaint did not ask again.
  EXPECT_EQ(answerer_.Seen().size(), 2u) << answerer_.SeenAsOneLine();
  EXPECT_EQ(Program().store.collection.Count(), 1);
  EXPECT_EQ(Preview(), ExpectedPreview(PictureWith({{1, 1}})));
}

using StartDeathTest = StartTest;

TEST_F(StartDeathTest, CancellingTheFirstRunDialogEndsWith255AndNothingMore) {
  // EXPECT_EXIT runs the block in a new child process. Seen is printed to stderr so that the
  // parent can match it, and the status becomes the exit code, where -1 reads as 255.
  EXPECT_EXIT(
      {
        answerer_.Then(ModalAnswerer::PressOk());
        answerer_.Then(ModalAnswerer::Cancel());
        const int status = RunProgram({}, [] { return false; });
        std::fprintf(stderr, "seen: %s\n", answerer_.SeenAsOneLine().c_str());
        std::exit(status);
      },
      ::testing::ExitedWithCode(255),
      HasSubstr("seen: message [Logoscope] Locate the LogoferryDB.PDB backup file.;"
                "file dialog [Open] Logoferry Backup Database;\n"));
}

TEST_F(StartDeathTest, AFailedLoadEndsWith255AfterItsMessage) {
  // The settings file names a database that does not exist, so the load fails on its first open.
  logo_test::WriteFile(Folder() / "Logoscope.ini", (Folder() / "missing.PDB").string() + "\n");
  EXPECT_EXIT(
      {
        answerer_.Then(ModalAnswerer::PressOk());
        const int status = RunProgram({}, [] { return false; });
        std::fprintf(stderr, "seen: %s\n", answerer_.SeenAsOneLine().c_str());
        std::exit(status);
      },
      ::testing::ExitedWithCode(255),
      HasSubstr("seen: message [Logoscope] Couldn't open LogoferryDB.PDB file for reading.;\n"));
}

TEST_F(StartTest, AFailedLoadLeavesNothingOnScreenAndRunsNoCommand) {
  // The same end, seen from inside: the window is gone, the loop is not run.
  logo_test::WriteFile(Folder() / "Logoscope.ini", (Folder() / "missing.PDB").string() + "\n");
  answerer_.Then(ModalAnswerer::PressOk());
  ASSERT_TRUE(Start());
  // The failed load sets the end status to -1 while InitInstance still returns true.
  EXPECT_EQ(App().EndStatus(), -1);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(SendCommand(ID_APP_ABOUT));
  // Run returns the stored status without entering the loop.
  EXPECT_EQ(App().Run(), -1);
  EXPECT_EQ(answerer_.Seen().size(), 1u) << answerer_.SeenAsOneLine();
}

// The disk fails part-way through the records: the load fails with its message, the program
// ends with -1 and nothing is saved.
TEST_F(StartTest, AReadErrorPartWayThroughTheDatabaseFailsTheLoadAndSavesNothing) {
  std::vector<NamedPicture> pictures;
  // Ten thousand records make the database span many reads, so a read in the middle of the records
  // can fail.
  for (int i = 0; i < 10'000; ++i) {
    pictures.push_back({"p" + std::to_string(i), PictureWith({{i % 14, i % 72}})});
  }
  WriteDatabaseAndSettings(pictures);
  const logo_test::Bytes before = logo_test::ReadFile(DatabasePath());
  answerer_.Then(ModalAnswerer::PressOk());
  // The database's calls: open, fstat, the first 16 KiB (the header and the start of the
  // record list), the rest of the list, then the records, eight blocks of 512 a read; the
  // second of those reads fails.
  ArmFileSystemFaultOn("LogoferryDB.PDB", 6, 0);
  const bool started = Start();
  // Disarmed right after the start, so the checks below read the file normally.
  DisarmFileSystemFault();
  ASSERT_NE(FailedFileSystemCall(), nullptr);
  EXPECT_STREQ(FailedFileSystemCall(), "pread");
  // Start still reports success; the failure shows in the end status and in the message.
  ASSERT_TRUE(started);
  EXPECT_EQ(App().EndStatus(), -1);
  EXPECT_THAT(answerer_.Seen(),
              ElementsAre("message [Logoscope] Couldn't open LogoferryDB.PDB file for reading."));
  EXPECT_EQ(Program().store.collection.Count(), 0);
  EXPECT_EQ(App().Run(), -1);
  // The database bytes are unchanged, so nothing was written back.
  EXPECT_EQ(logo_test::ReadFile(DatabasePath()), before);
}

TEST_F(StartTest, AFileOnTheCommandLineIsImportedAfterTheDatabase) {
  WriteDatabaseAndSettings({{"a", {}}, {"b", {}}});
  const logo::LogoBitmap logo_picture = PictureWith({{6, 30}, {6, 31}});
  WriteNolFile("mylogo.nol", logo_picture);
  std::string caption;
  std::vector<std::string> names;
  const int status = RunProgram({"mylogo.nol"}, [&] {
    // Waits until the imported file is the third record after the two from the database.
    if (Program().store.collection.Count() < 3) {
      return false;
    }
    caption = Caption();
    for (const logo::LogoRecord& record : Program().store.collection) {
      names.push_back(record.Name());
    }
    EXPECT_EQ(Preview(), ExpectedPreview(logo_picture));
    EXPECT_NE(PictureEntry(ID_PICTURE_FIRST + 2), nullptr);
    // OnAppExit ends the loop; returning true stops the polling.
    App().OnAppExit();
    return true;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(caption, "mylogo.nol - Logoscope");
  // The record name is the file name without its extension.
  EXPECT_THAT(names, ElementsAre("a", "b", "mylogo"));
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
}

TEST_F(StartTest, AMissingFileOnTheCommandLineIsReportedByTheOpen) {
  WriteDatabaseAndSettings({{"a", {}}});
  answerer_.Then(ModalAnswerer::PressOk());
  bool reported = false;
  const int status = RunProgram({"nothing-here.nol"}, [&] {
    // Polls until the failed open has been recorded and answered with OK.
    if (answerer_.Seen().empty()) {
      return false;
    }
    reported = true;
    App().OnAppExit();
    return true;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(reported);
  EXPECT_THAT(answerer_.Seen(), ElementsAre("message [Logoscope] Failed to open document."));
  // Only the database's record: the missing file added nothing.
  EXPECT_EQ(Program().store.collection.Count(), 1);
}

TEST_F(StartTest, TheRecentFilesOfAnEarlierRunAreKeptBehindTheNextOpen) {
  WriteDatabaseAndSettings({{"a", {}}});
  const std::string earlier = WriteNolFile("earlier.nol", PictureWith({{0, 0}}));
  const std::string later = WriteNolFile("later.nol", PictureWith({{1, 1}}));
  // Written through the profile settings folder that SetUp pointed at the case folder.
  QSettings before(QStringLiteral("Local AppWizard-Generated Applications"),
                   QStringLiteral("Logoscope"));
  before.setValue(QStringLiteral("Recent File List/File1"), QString::fromStdString(earlier));
  // sync writes the value out before the program starts and reads it.
  before.sync();

  // The first poll opens the later file and ends the program.
  const int status = RunProgram({}, [&] {
    App().OpenDocumentFile(later);
    App().OnAppExit();
    return true;
  });
  EXPECT_EQ(status, 0);
  QSettings after(QStringLiteral("Local AppWizard-Generated Applications"),
                  QStringLiteral("Logoscope"));
  after.beginGroup(QStringLiteral("Recent File List"));
  // The later file comes first, the earlier moves behind it, and there is no third entry.
  EXPECT_EQ(after.value(QStringLiteral("File1")).toString().toStdString(), later);
  EXPECT_EQ(after.value(QStringLiteral("File2")).toString().toStdString(), earlier);
  EXPECT_FALSE(after.contains(QStringLiteral("File3")));
}

struct EndCase {
  const char* label;
  // A plain function pointer; the captureless lambdas in the instantiation convert to it.
  void (*end)(CLumioApp& app, QMainWindow& window);
};
// Lets gtest print a case by its label instead of its raw bytes.
void PrintTo(const EndCase& value, std::ostream* out) {
  *out << value.label;
}

class NormalEndTest : public ShellTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NormalEndTest, EndsAtOnceWithStatusZeroAndWritesTheRecentFiles) {
  WriteDatabaseAndSettings({{"a", {}}});
  const std::string first = WriteNolFile("first.nol", PictureWith({{0, 0}}));
  const std::string second = WriteNolFile("second.ngg", PictureWith({{1, 1}}));
  // The NGG header is 4 bytes shorter; the signature is what matters here.
  logo_test::Bytes ngg = NolFileBytes(PictureWith({{1, 1}}));
  // The four bytes after the three-byte signature are removed, making the header four bytes
  // shorter.
  ngg.erase(ngg.begin() + 3, ngg.begin() + 7);
  ngg[0] = 'N';
  ngg[1] = 'G';
  ngg[2] = 'G';
  logo_test::WriteFile(second, ngg);

  const int status = RunProgram({}, [&] {
    App().OpenDocumentFile(first);
    App().OpenDocumentFile(second);
    // The ending under test runs after both files are open.
    GetParam().end(App(), Window());
    return true;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
  EXPECT_EQ(Program().store.collection.Count(), 3);
  // The main window went before the program returned, while Qt was still there.
  EXPECT_EQ(App().GetMainFrame(), nullptr);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_EQ(qobject_cast<QMainWindow*>(window), nullptr) << "a main window is left";
  }

  QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Logoscope"));
  EXPECT_TRUE(std::filesystem::exists(settings.fileName().toStdString()))
      << settings.fileName().toStdString();
  // The settings file lies inside the case folder, not in the user's profile.
  EXPECT_TRUE(settings.fileName().startsWith(QString::fromStdString(Folder().string())));
  settings.beginGroup(QStringLiteral("Recent File List"));
  // second.ngg was opened last, so it is File1.
  EXPECT_EQ(settings.value(QStringLiteral("File1")).toString().toStdString(), second);
  EXPECT_EQ(settings.value(QStringLiteral("File2")).toString().toStdString(), first);
  EXPECT_FALSE(settings.contains(QStringLiteral("File3")));
}

INSTANTIATE_TEST_SUITE_P(ExitOrClose, NormalEndTest,
                         ::testing::Values(EndCase{"FileExit",
                                                   [](CLumioApp& app, QMainWindow&) {
                                                     app.GetMainFrame()->OnCommand(ID_APP_EXIT);
                                                   }},
                                           EndCase{"CloseWindow",
                                                   [](CLumioApp&, QMainWindow& window) {
                                                     window.close();
                                                   }}),
                         [](const ::testing::TestParamInfo<EndCase>& end_case) {
                           return std::string(end_case.param.label);
                         });

}  // namespace
}  // namespace shell_test
