#include "tools/stderr_user_interface.h"

#include <iostream>
#include <utility>

#include "logo/messages.h"

namespace tools {

StderrUserInterface::StderrUserInterface(std::string program_name)
    : program_name_(std::move(program_name)) {}

void StderrUserInterface::AddPictureMenuItem(std::string_view) {}

void StderrUserInterface::RefreshMenuBar() {}

void StderrUserInterface::RepaintPreview() {}

void StderrUserInterface::ShowMessage(std::string_view text) {
  // The save's closing reminder is for someone with a handheld; a tool that has just
  // written a fresh file reports success its own way.
  if (text == logo::messages::kReinstallDatabase) {
    return;
  }
  std::cerr << program_name_ << ": " << text << '\n';
}

bool StderrUserInterface::AskYesNo(std::string_view text) {
  std::cerr << program_name_ << ": " << text << '\n';
  return false;
}

std::optional<std::string> StderrUserInterface::ChooseFileToOpen(const logo::FileFilter&) {
  return std::nullopt;
}

}  // namespace tools
