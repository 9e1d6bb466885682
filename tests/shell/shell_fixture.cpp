/*
 * Builds the inputs that the shell tests give the program (pictures, database bytes, operator logo
 * file bytes, and the expected preview image) and runs each case's life. SetUp points the
 * environment and Qt's settings paths at the case's scratch folder, makes it the working directory
 * and creates a fresh CLumioApp; TearDown undoes this in reverse order. Start runs only
 * InitInstance, while RunProgram runs the full AfxWinMain loop, polled by a timer and bounded by a
 * guard timer. The accessors reach the main frame, its window, view and menus through the app, and
 * Preview, the popup readers and the input senders call Settle so that pending events have run
 * before anything is read or returned.
 */
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "shell/program_state.h"
#include "tests/support/database_builder.h"
#include "tests/support/framework_widgets.h"

namespace shell_test {

// Starts from a default bitmap, which the tests use as a blank picture, and sets each (row,
// column) pair. Duplicates only set the same pixel again.
logo::LogoBitmap PictureWith(const std::vector<std::pair<int, int>>& pixels) {
  logo::LogoBitmap picture;
  for (const auto& [row, column] : pixels) {
    picture.SetPixel(row, column);
  }
  return picture;
}

// Records are kept in the order given, which is the order the picture menu and command numbers
// follow.
logo_test::Bytes DatabaseBytes(const std::vector<NamedPicture>& pictures) {
  std::vector<logo_test::StoredRecord> records;
  for (const NamedPicture& picture : pictures) {
    records.push_back(logo_test::StoredRecordOf(picture.name, picture.picture));
  }
  return logo_test::DatabaseFileAsSaved(logo_test::SampleHeader(), records);
}

logo_test::Bytes NolFileBytes(const logo::LogoBitmap& picture) {
  std::string text = "NOL";
  // The length 17 is passed explicitly, because the literal starts with a NUL and would otherwise
  // end at that byte. Together with "NOL" the header is 20 bytes.
  text += std::string("\0\1\0\0\0\0\x48\x0e\1\0\0\0\0\0\0\0\0", 17);
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      // After the header comes one ASCII '0' or '1' per pixel, row by row, left to right.
      text += picture.PixelAt(row, column) ? '1' : '0';
    }
  }
  return logo_test::BytesOf(text);
}

QImage ExpectedPreview(const logo::LogoBitmap& picture) {
  QImage image(298, 66, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A 5-pixel margin surrounds 4 * 72 by 4 * 14 picture pixels, so the image is 5 + 288 + 5 =
      // 298 wide and 5 + 56 + 5 = 66 high. For example x = 9, y = 5 maps to pixel (0, 1).
      const bool inside = x >= 5 && x < 5 + 4 * 72 && y >= 5 && y < 5 + 4 * 14;
      const bool dark = inside && picture.PixelAt((y - 5) / 4, (x - 5) / 4);
      image.setPixel(x, y, dark ? kDark : kField);
    }
  }
  return image;
}

// temp_ is a member, so each case gets a new scratch folder, and the environment is re-pointed at
// it before any program code runs.
void ShellTest::SetUp() {
  // The profile settings (and Qt's own) go into this case's folder, never the user's.
  const std::filesystem::path config = temp_ / "config";
  std::filesystem::create_directories(config);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::setenv("HOME", temp_.Path().c_str(), 1);
  // Qt keeps the settings folder it found first; each case points it at its own.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(config.string()));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString(config.string()));
  // Made the working directory so that relative names such as the settings file resolve inside the
  // case folder.
  working_directory_ = std::make_unique<logo_test::ScopedWorkingDirectory>(temp_.Path());
  // Program state is reset before the app is built, so nothing carries over from the previous
  // case.
  ResetProgramState();
  app_ = std::make_unique<CLumioApp>();
}

void ShellTest::TearDown() {
  // The app goes first, and Settle then delivers the events its destruction posted. The working
  // directory is restored last, in the reverse of SetUp's order.
  app_.reset();
  Settle();
  working_directory_.reset();
}

void ShellTest::WriteDatabaseAndSettings(const std::vector<NamedPicture>& pictures) {
  logo_test::WriteFile(DatabasePath(), DatabaseBytes(pictures));
  // The settings file holds the database's full path followed by a newline; the first-run test
  // expects the program to write the same form.
  logo_test::WriteFile(temp_ / "Logoscope.ini", DatabasePath().string() + "\n");
}

std::string ShellTest::WriteNolFile(const std::string& name, const logo::LogoBitmap& picture) {
  logo_test::WriteFile(temp_ / name, NolFileBytes(picture));
  return (temp_ / name).string();
}

bool ShellTest::Start(std::vector<std::string> arguments) {
  // All cases share one QApplication, and this keeps it from quitting when a case's windows close.
  QApplication::setQuitOnLastWindowClosed(false);
  app_->SetArguments(std::move(arguments));
  const bool started = app_->InitInstance();
  Settle();
  return started;
}

// Frame dereferences GetMainFrame unchecked, so Frame, Window, View and everything built on them
// may only be called while the main frame exists.
int ShellTest::RunProgram(std::vector<std::string> arguments, std::function<bool()> while_running) {
  std::vector<std::string> words{"logoscope"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    // argv points into words, which stays alive until AfxWinMain returns. The list ends with
    // nullptr as C's argv does.
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  QTimer poll;
  poll.setInterval(5);
  // The lambda runs only inside the loop that AfxWinMain runs. Once while_running returns true the
  // timer stops, so the callback is never called again.
  QObject::connect(&poll, &QTimer::timeout, [&poll, &while_running] {
    if (while_running()) {
      poll.stop();
    }
  });
  poll.start();
  // Should the program not end on its own, the test fails instead of hanging.
  QTimer guard;
  guard.setSingleShot(true);
  // Exit status 99 and the added failure mark a program that did not end within 20 seconds.
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "the program did not end";
    QApplication::exit(99);
  });
  guard.start(20000);
  return AfxWinMain(*app_, static_cast<int>(words.size()), argv.data());
}

// Five rounds, each with a 2 ms pause, so that events posted while earlier ones were handled, and
// short timers, also get their turn.
void ShellTest::Settle() {
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

CFrameWnd& ShellTest::Frame() {
  return *app_->GetMainFrame();
}

QMainWindow& ShellTest::Window() {
  return *Frame().Widget();
}

framework::detail::ViewWidget& ShellTest::View() {
  return *Frame().GetActiveView()->Widget();
}

QImage ShellTest::Preview() {
  Settle();
  framework::detail::ViewWidget& view = View();
  // Converted to the format ExpectedPreview uses, so that the two images can be compared with ==.
  return view.grab(view.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

QMenu& ShellTest::Popup(int position) {
  return *Window().menuBar()->actions().at(position)->menu();
}

// The menu is opened as the user would open it, so whatever it does on showing has run before its
// actions are copied. The pointers stay owned by the menu.
std::vector<QAction*> ShellTest::OpenPopup(int position) {
  QMenu& menu = Popup(position);
  menu.popup(Window().mapToGlobal(QPoint(0, 0)));
  Settle();
  std::vector<QAction*> actions;
  for (QAction* action : menu.actions()) {
    actions.push_back(action);
  }
  menu.hide();
  Settle();
  return actions;
}

QAction* ShellTest::PictureEntry(std::uint16_t command) {
  for (QAction* action : OpenPopup(1)) {
    // Separators are skipped, so a command number of 0 never matches one.
    if (!action->isSeparator() && action->data().toUInt() == command) {
      return action;
    }
  }
  return nullptr;
}

std::string ShellTest::Caption() {
  // As the window system is given it, after Qt has dealt with its modified-marker placeholder.
  const QWindow* handle = Window().windowHandle();
  return handle != nullptr ? handle->title().toStdString() : std::string();
}

void ShellTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Shortcuts go to the active window; the offscreen platform makes a window active when
  // asked, without the round trip a window manager would make.
  QApplication::setActiveWindow(&Window());
  ASSERT_EQ(QApplication::activeWindow(), &Window());
  QTest::keyClick(&Window(), key, modifiers);
  Settle();
}

// OnCommand reports whether any handler took the command; Settle afterwards lets the resulting
// repaints land.
bool ShellTest::SendCommand(std::uint16_t command) {
  const bool handled = Frame().OnCommand(command);
  Settle();
  return handled;
}

}  // namespace shell_test
