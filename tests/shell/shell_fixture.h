// ShellTest: each test case runs the program in a fresh working folder of its own, with its own
// settings file, backup database and profile settings, on a fresh program state, and answers
// the program's dialogs through a ModalAnswerer.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logo/logo_bitmap.h"
#include "shell/lumio.h"
#include "tests/shell/modal_answerer.h"
#include "tests/support/files.h"

class CFrameWnd;
class QAction;
class QMainWindow;
class QMenu;

namespace framework::detail {
class ViewWidget;
}

namespace shell_test {

struct NamedPicture {
  std::string name;  // single-byte text, as the database stores it
  logo::LogoBitmap picture;
};

// A picture with exactly the given (row, column) pixels set.
logo::LogoBitmap PictureWith(const std::vector<std::pair<int, int>>& pixels);
// The bytes of a backup database that holds pictures, in order.
logo_test::Bytes DatabaseBytes(const std::vector<NamedPicture>& pictures);
// The bytes of an operator logo file (NOL) of picture.
logo_test::Bytes NolFileBytes(const logo::LogoBitmap& picture);
// What the preview must show for picture, worked out pixel by pixel: the light green field,
// dark where the 4 x 4 square of a set pixel lies.
QImage ExpectedPreview(const logo::LogoBitmap& picture);

inline constexpr QRgb kField = 0xFF80FF80;
inline constexpr QRgb kDark = 0xFF202020;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Folder() const { return temp_.Path(); }
  std::filesystem::path DatabasePath() const { return temp_ / "LogoferryDB.PDB"; }
  // Writes LogoferryDB.PDB with pictures, and a Logoscope.ini that names it.
  void WriteDatabaseAndSettings(const std::vector<NamedPicture>& pictures);
  // Writes an NOL file of picture into the folder; its full path.
  std::string WriteNolFile(const std::string& name, const logo::LogoBitmap& picture);

  // The program as main starts it, up to its message loop: InitInstance on the arguments.
  bool Start(std::vector<std::string> arguments = {});
  // The whole program, message loop included, as main runs it. while_running is called every
  // few milliseconds inside the loop until it returns true. The exit status.
  int RunProgram(std::vector<std::string> arguments, std::function<bool()> while_running);

  // Lets pending paints and timers run.
  static void Settle();

  CLumioApp& App() { return *app_; }
  CFrameWnd& Frame();
  QMainWindow& Window();
  framework::detail::ViewWidget& View();
  // The view's drawing area as it is on screen.
  QImage Preview();
  // The menu bar's popup at position.
  QMenu& Popup(int position);
  // The popup's actions as the user sees them when it opens.
  std::vector<QAction*> OpenPopup(int position);
  // The Pix entry with command number command; nullptr when there is none.
  QAction* PictureEntry(std::uint16_t command);
  // The main window's caption as shown; empty before the window exists on screen.
  std::string Caption();
  // Presses key in the main window, as its user would.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Sends command to the main window as a menu or key would.
  bool SendCommand(std::uint16_t command);

  ModalAnswerer answerer_;

 private:
  logo_test::ScratchFolder temp_;
  std::unique_ptr<logo_test::ScopedWorkingDirectory> working_directory_;
  std::unique_ptr<CLumioApp> app_;
};

}  // namespace shell_test
