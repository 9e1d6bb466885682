// UserInterface: everything the program's logic needs from the desktop shell.
//
// The logic in logo/ never includes the shell or Qt; it reaches the user only through this
// interface. The shell supplies it for the running program, tests supply a recorder. Texts
// are single-byte text (Windows-1252, the handheld's character set); paths are the
// platform's (UTF-8 here).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace logo {

// One entry of an open-file dialog's filter: what the user reads, and which file names it
// lists. pattern is matched against whole file names without regard to case.
struct FileFilter {
  std::string description;
  std::string pattern;
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // Appends one entry showing name at the end of the picture menu.
  virtual void AddPictureMenuItem(std::string_view name) = 0;
  // False for an interface that has no picture menu (the command line's): a load then adds
  // no entries, which for a large database would be thousands of calls that show nothing.
  [[nodiscard]] virtual bool HasPictureMenu() const { return true; }
  // Redraws the main window's menu bar after entries were added.
  virtual void RefreshMenuBar() = 0;
  // Repaints the main window and its preview at once, background first.
  virtual void RepaintPreview() = 0;

  // Shows text in a modal message box with an OK button and waits for it.
  virtual void ShowMessage(std::string_view text) = 0;
  // Asks text in a modal message box with Yes and No; true for Yes. Closing the box any other
  // way (Escape) answers No.
  virtual bool AskYesNo(std::string_view text) = 0;
  // The platform's open-file dialog; the chosen file's full path, or nothing on cancel.
  virtual std::optional<std::string> ChooseFileToOpen(const FileFilter& filter) = 0;
};

}  // namespace logo
