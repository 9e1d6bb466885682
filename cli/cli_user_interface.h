// CliUserInterface: what the program's logic reaches of the user when it runs under
// logoscope-cli. There is no menu, preview or dialog: the notifications are ignored, a file
// dialog is always cancelled, and the message the logic shows is kept for the command, which
// tells it once, in its own words, on standard error (or drops it when it reports success).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logo/user_interface.h"

namespace cli {

class CliUserInterface : public logo::UserInterface {
 public:
  void AddPictureMenuItem(std::string_view name) override;
  void RefreshMenuBar() override;
  void RepaintPreview() override;
  void ShowMessage(std::string_view text) override;
  // Nobody is there to answer: the question is answered No, so that a command never
  // overwrites what another program wrote since its read, and noted for the command, which
  // tells the refusal in its own words.
  bool AskYesNo(std::string_view text) override;
  std::optional<std::string> ChooseFileToOpen(const logo::FileFilter& filter) override;

  // The text of the last message shown, decoded to UTF-8, and forgets it; empty when none.
  std::string TakeMessage();
  // Whether a question was answered No since the last call, and forgets it.
  bool TakeDeclinedQuestion();

 private:
  std::string message_;
  bool declined_question_ = false;
};

}  // namespace cli
