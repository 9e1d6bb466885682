/*
 * Empty bodies: each notification does nothing, a question gets No, and a file dialog returns no
 * path.
 */
#include "cli/cli_user_interface.h"

namespace cli {

// The name is dropped, as HasPictureMenu reports no menu to hold it.
void CliUserInterface::AddPictureMenuItem(std::string_view) {}

void CliUserInterface::RefreshMenuBar() {}

void CliUserInterface::RepaintPreview() {}

void CliUserInterface::ShowMessage(std::string_view) {}

bool CliUserInterface::AskYesNo(std::string_view) {
  return false;
}

std::optional<std::string> CliUserInterface::ChooseFileToOpen(const logo::FileFilter&) {
  return std::nullopt;
}

}  // namespace cli
