// Files dropped on the main window, and several files named on the command line: each local
// file is imported in order exactly as File > Open imports it, a failure is told, naming its
// file when there are several, and the next file is still imported; a drop of anything else
// does nothing.
#include <gmock/gmock.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "res/resource.h"
#include "shell/program_state.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;

// What the window says of a file it cannot import, named when it is one of several.
std::string NoValidPix(const std::string& name = "") {
  return "message [Logoscope] " + (name.empty() ? "" : name + ": ") + "No valid Pix file.";
}

// A plain PBM of picture: a picture file, not a Nokia file.
std::string PbmOf(const logo::LogoBitmap& picture) {
  std::string pbm = "P1\n72 14\n";
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      pbm += picture.PixelAt(row, column) ? "1 " : "0 ";
    }
    pbm += '\n';
  }
  return pbm;
}

class DropTest : public ShellTest {
 protected:
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const logo::LogoRecord& record : Program().store.collection) {
      names.push_back(record.Name());
    }
    return names;
  }

  // Drags data onto the main window and drops it there, as the user does; whether the window
  // took the drag and the drop.
  std::pair<bool, bool> Drop(const QMimeData& data) {
    const QPoint middle = Window().rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &enter);
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &drop);
    Settle();
    return {enter.isAccepted(), drop.isAccepted()};
  }

  std::string WritePbm(const std::string& name, const logo::LogoBitmap& picture) {
    logo_test::WriteFile(Folder() / name, PbmOf(picture));
    return (Folder() / name).string();
  }
};

TEST_F(DropTest, EachDroppedFileIsOpenedInOrderAndAFailureStopsNothing) {
  WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}})}});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Window().acceptDrops());
  const logo::LogoBitmap drawn = PictureWith({{1, 1}, {13, 71}});
  const logo::LogoBitmap nokia = PictureWith({{7, 40}, {7, 41}});
  const std::string picture_file = WritePbm("drawn.pbm", drawn);
  logo_test::WriteFile(Folder() / "notes.txt", "no picture here");
  const std::string nokia_file = WriteNolFile("operator.nol", nokia);

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(picture_file)),
                QUrl::fromLocalFile(QString::fromStdString((Folder() / "notes.txt").string())),
                QUrl("https://example.org/logo.gif"),
                QUrl::fromLocalFile(QString::fromStdString(nokia_file))});
  answerer_.Then(ModalAnswerer::PressOk());
  EXPECT_EQ(Drop(data), std::make_pair(true, true));

  EXPECT_THAT(answerer_.Seen(), ElementsAre(NoValidPix("notes.txt")));
  EXPECT_THAT(Names(), ElementsAre("base", "drawn", "operator"));
  EXPECT_EQ(Program().store.collection.RecordAt(1)->picture, drawn);
  EXPECT_EQ(Caption(), "operator.nol - Logoscope");
  EXPECT_EQ(Preview(), ExpectedPreview(nokia));
  EXPECT_NE(PictureEntry(ID_PICTURE_FIRST + 2), nullptr);
}

TEST_F(DropTest, EachFailureOfSeveralNamesItsFileInTheOrderDropped) {
  WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}})}});
  ASSERT_TRUE(Start());
  // A photograph cut off after its first bytes is no picture; nor is a lower-case signature.
  logo_test::WriteFile(Folder() / "photo.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
  std::filesystem::create_directories(Folder() / "from camera");
  logo_test::WriteFile(Folder() / "from camera" / "cut.nol", "nol: a lower-case signature");
  const logo::LogoBitmap nokia = PictureWith({{7, 40}, {7, 41}});
  const std::string nokia_file = WriteNolFile("operator.nol", nokia);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString((Folder() / "photo.jpg").string())),
                QUrl::fromLocalFile(QString::fromStdString(nokia_file)),
                QUrl::fromLocalFile(
                    QString::fromStdString((Folder() / "from camera" / "cut.nol").string()))});
  answerer_.Then(ModalAnswerer::PressOk());
  answerer_.Then(ModalAnswerer::PressOk());
  EXPECT_EQ(Drop(data), std::make_pair(true, true));

  EXPECT_THAT(answerer_.Seen(), ElementsAre(NoValidPix("photo.jpg"), NoValidPix("cut.nol")));
  EXPECT_THAT(Names(), ElementsAre("base", "operator"));
  EXPECT_EQ(Caption(), "operator.nol - Logoscope");
  EXPECT_EQ(Preview(), ExpectedPreview(nokia));
}

TEST_F(DropTest, OneFileDroppedAloneIsToldAsFileOpenTellsIt) {
  WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}})}});
  ASSERT_TRUE(Start());
  logo_test::WriteFile(Folder() / "notes.txt", "no picture here");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString((Folder() / "notes.txt").string())),
                QUrl("https://example.org/logo.gif")});
  answerer_.Then(ModalAnswerer::PressOk());
  EXPECT_EQ(Drop(data), std::make_pair(true, true));
  EXPECT_THAT(answerer_.Seen(), ElementsAre(NoValidPix()));
  EXPECT_THAT(Names(), ElementsAre("base"));
}

TEST_F(DropTest, ADropOfNoLocalFileIsRefusedAndChangesNothing) {
  WriteDatabaseAndSettings({{"base", PictureWith({{0, 0}})}});
  ASSERT_TRUE(Start());
  const QImage before = Preview();
  QMimeData text;
  text.setText(QString::fromStdString(WriteNolFile("typed.nol", PictureWith({{3, 3}}))));
  QMimeData remote;
  remote.setUrls({QUrl("https://example.org/logo.gif")});
  for (const QMimeData* data : {&text, &remote}) {
    EXPECT_EQ(Drop(*data), std::make_pair(false, false));
  }
  EXPECT_TRUE(answerer_.Seen().empty()) << answerer_.SeenAsOneLine();
  EXPECT_THAT(Names(), ElementsAre("base"));
  EXPECT_EQ(Caption(), "Untitled - Logoscope");
  EXPECT_EQ(Preview(), before);
}

TEST_F(DropTest, EveryFileOnTheCommandLineIsImportedInOrderInOneWindow) {
  WriteDatabaseAndSettings({{"a", {}}});
  const logo::LogoBitmap drawn = PictureWith({{2, 5}});
  const logo::LogoBitmap nokia = PictureWith({{9, 9}, {9, 10}});
  WritePbm("drawn.pbm", drawn);
  WriteNolFile("operator.nol", nokia);
  logo_test::WriteFile(Folder() / "notes.txt", "no picture here");
  answerer_.Then(ModalAnswerer::PressOk());
  answerer_.Then(ModalAnswerer::PressOk());
  std::string caption;
  std::vector<std::string> names;
  int windows = 0;
  const int status = RunProgram({"drawn.pbm", "notes.txt", "gone.nol", "operator.nol"}, [&] {
    if (Program().store.collection.Count() < 3) {
      return false;
    }
    caption = Caption();
    names = Names();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      windows += qobject_cast<QMainWindow*>(widget) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(Preview(), ExpectedPreview(nokia));
    App().OnAppExit();
    return true;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(caption, "operator.nol - Logoscope");
  EXPECT_THAT(names, ElementsAre("a", "drawn", "operator"));
  // The framework's own message for a file that is not there names it too.
  EXPECT_THAT(answerer_.Seen(),
              ElementsAre(NoValidPix("notes.txt"),
                          "message [Logoscope] gone.nol: Failed to open document."));
}

}  // namespace
}  // namespace shell_test
