// RecordingUserInterface: the user interface of the tests. It records every call in order,
// as one line of text each, and answers the open-file dialog and the Yes/No questions from a
// script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logo/user_interface.h"

namespace logo_test {

class RecordingUserInterface : public logo::UserInterface {
 public:
  // Lines look like "AddPictureMenuItem home", "RefreshMenuBar", "RepaintPreview",
  // "ShowMessage Couldn't open file.", "AskYesNo Save anyway?", "ChooseFileToOpen Logoferry Backup
  // Database|LogoferryDB.PDB".
  std::vector<std::string> calls;
  std::vector<logo::FileFilter> filters_asked;

  // Each dialog takes the next answer; nothing (a cancel) when none is left.
  std::deque<std::optional<std::string>> dialog_answers;
  // Each question takes the next answer; No when none is left.
  std::deque<bool> yes_no_answers;
  // Runs while the dialog is "open", for tests of what a dialog may do (change directory).
  void (*while_dialog_open)() = nullptr;

  void AddPictureMenuItem(std::string_view name) override;
  void RefreshMenuBar() override;
  void RepaintPreview() override;
  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view text) override;
  std::optional<std::string> ChooseFileToOpen(const logo::FileFilter& filter) override;

  // Only the texts shown with ShowMessage, in order.
  [[nodiscard]] std::vector<std::string> Messages() const;
};

}  // namespace logo_test
