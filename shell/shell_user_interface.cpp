#include "shell/shell_user_interface.h"

#include <cstdint>

#include "framework/file_dialog.h"
#include "framework/framework_texts.h"
#include "framework/menu.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
#include "logo/single_byte_text.h"
#include "res/resource.h"
#include "shell/program_state.h"

namespace {

// The picture menu is the second popup of the menu bar, after "&File".
constexpr int kPictureMenuPosition = 1;

// The text of a picture-menu entry for a picture name (Windows-1252): UTF-8, '&' doubled.
std::string PictureMenuText(std::string_view name) {
  // Most names are plain ASCII without an '&', which are their own text; a start makes one
  // for every picture of the database, so each byte is looked at without a branch.
  bool plain = true;
  for (const char c : name) {
    plain &= (static_cast<unsigned char>(c) < 0x80) & (c != '&');
  }
  if (plain) {
    return std::string(name);
  }
  std::string text;
  for (char c : logo::Windows1252ToUtf8(name)) {
    if (c == '&') {
      text += '&';  // "&&" shows one '&' instead of marking a mnemonic
    }
    text += c;
  }
  return text;
}

}  // namespace

void ShellUserInterface::AddPictureMenuItem(std::string_view name) {
  CWnd* main_window = AfxGetMainWnd();
  CMenu* bar = main_window == nullptr ? nullptr : main_window->GetMenu();
  CMenu* pictures = bar == nullptr ? nullptr : bar->GetSubMenu(kPictureMenuPosition);
  if (pictures == nullptr) {
    return;
  }
  std::uint32_t& next = Program().next_picture_command;
  const unsigned flags = next > ID_PICTURE_LAST ? MF_STRING | MF_GRAYED : MF_STRING;
  pictures->AppendMenu(flags, static_cast<std::uint16_t>(next), PictureMenuText(name));
  ++next;
}

void ShellUserInterface::RefreshMenuBar() {
  if (CWnd* main_window = AfxGetMainWnd(); main_window != nullptr) {
    main_window->DrawMenuBar();
  }
}

void ShellUserInterface::RepaintPreview() {
  if (CWnd* main_window = AfxGetMainWnd(); main_window != nullptr) {
    main_window->RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void ShellUserInterface::ShowMessage(std::string_view text) {
  // Of several files dropped or named on the command line, the one whose import failed.
  const CWinApp* app = AfxGetApp();
  const std::string shown = logo::Windows1252ToUtf8(text);
  AfxMessageBox(app != nullptr ? app->AboutFileBeingOpened(shown) : shown);
}

bool ShellUserInterface::AskYesNo(std::string_view text) {
  return AfxMessageBox(logo::Windows1252ToUtf8(text), MB_YESNO) == IDYES;
}

std::optional<std::string> ShellUserInterface::ChooseFileToOpen(const logo::FileFilter& filter) {
  return AfxPromptForFileToOpen(framework::texts::kOpenTitle,
                                {{logo::Windows1252ToUtf8(filter.description), filter.pattern}});
}

logo::UserInterface& ShellUi() {
  static ShellUserInterface ui;
  return ui;
}
