// StderrUserInterface: the user interface of a command-line tool. Messages go to standard
// error with the tool's name in front; there is no menu, preview or dialog to serve.
#pragma once

#include <string>

#include "logo/user_interface.h"

namespace tools {

class StderrUserInterface : public logo::UserInterface {
 public:
  explicit StderrUserInterface(std::string program_name);

  void AddPictureMenuItem(std::string_view name) override;
  void RefreshMenuBar() override;
  void RepaintPreview() override;
  void ShowMessage(std::string_view text) override;
  // Nobody is there to answer: the question is written like a message and answered No, so
  // that a tool never overwrites what another program wrote.
  bool AskYesNo(std::string_view text) override;
  // A tool runs without a person to ask: the dialog is always cancelled.
  std::optional<std::string> ChooseFileToOpen(const logo::FileFilter& filter) override;

 private:
  std::string program_name_;
};

}  // namespace tools
