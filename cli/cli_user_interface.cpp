#include "cli/cli_user_interface.h"

#include <utility>

#include "logo/single_byte_text.h"

namespace cli {

void CliUserInterface::AddPictureMenuItem(std::string_view) {}

void CliUserInterface::RefreshMenuBar() {}

void CliUserInterface::RepaintPreview() {}

void CliUserInterface::ShowMessage(std::string_view text) {
  message_ = logo::Windows1252ToUtf8(text);
}

bool CliUserInterface::AskYesNo(std::string_view) {
  declined_question_ = true;
  return false;
}

std::optional<std::string> CliUserInterface::ChooseFileToOpen(const logo::FileFilter&) {
  return std::nullopt;
}

std::string CliUserInterface::TakeMessage() {
  return std::exchange(message_, {});
}

bool CliUserInterface::TakeDeclinedQuestion() {
  return std::exchange(declined_question_, false);
}

}  // namespace cli
