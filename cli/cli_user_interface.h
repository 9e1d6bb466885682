// CliUserInterface: what the program's logic reaches of the user when it runs under
// logoscope-cli. There is no menu, preview or dialog: the notifications are ignored and a
// file dialog is always cancelled. The commands call the logic's operations that return what
// happened as a value and tell nothing (LoadDatabaseFile, SaveDatabaseFile,
// ImportPictureFile), and tell a failure themselves (failure_sentences.h); a message or a
// question reaching this interface would be a fault, and is dropped or answered No.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logo/user_interface.h"

namespace cli {

class CliUserInterface : public logo::UserInterface {
 public:
  void AddPictureMenuItem(std::string_view name) override;
  [[nodiscard]] bool HasPictureMenu() const override { return false; }
  void RefreshMenuBar() override;
  void RepaintPreview() override;
  void ShowMessage(std::string_view text) override;
  // Nobody is there to answer: No, so that a command never overwrites what another program
  // wrote since its read.
  bool AskYesNo(std::string_view text) override;
  std::optional<std::string> ChooseFileToOpen(const logo::FileFilter& filter) override;
};

}  // namespace cli
