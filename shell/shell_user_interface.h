// ShellUserInterface: what the program's logic asks of the user interface, supplied by the
// main window through the framework.
//
// - AddPictureMenuItem appends an entry to the picture menu (popup 1 of the main window's
//   menu bar) with the command number NextPictureCommand, then counts it up. The name is
//   decoded from Windows-1252 and shown literally ('&' is no mnemonic). Entries past
//   ID_PICTURE_LAST are disabled: no command shows their pictures, and their numbers must never
//   reach another command's handler (38000 + 19600 would be File > New).
// - RefreshMenuBar redraws the menu bar; RepaintPreview repaints the main window and its view
//   at once, invalidating and erasing all of it.
// - ShowMessage is the framework's message box, AskYesNo the same with Yes and No
//   (MB_YESNO), ChooseFileToOpen its open-file dialog. A message told while one of several
//   files (dropped, or named on the command line) is imported starts with that file's name:
//   "photo.jpg: No valid Pix file."; the import of a single file tells the text alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logo/user_interface.h"

class ShellUserInterface : public logo::UserInterface {
 public:
  void AddPictureMenuItem(std::string_view name) override;
  void RefreshMenuBar() override;
  void RepaintPreview() override;
  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view text) override;
  std::optional<std::string> ChooseFileToOpen(const logo::FileFilter& filter) override;
};

// The one user interface of the running program.
logo::UserInterface& ShellUi();
