#include "shell/shell_user_interface.h"

#include <cstdint>
#include <cstring>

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

// Whether a picture name is plain ASCII without an '&', and so is its own menu text. A start
// asks this for every picture of the database, so the name is looked at eight bytes at a time:
// a byte from 0x80 up has its high bit set, and in w ^ 0x26..26 an '&' is a zero byte, which
// ~(((x & 0x7F..7F) + 0x7F..7F) | x | 0x7F..7F) marks.
bool IsItsOwnMenuText(std::string_view name) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
  constexpr std::uint64_t kAmpersands = 0x2626262626262626;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= name.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, name.data() + at, sizeof word);
    const std::uint64_t x = word ^ kAmpersands;
    if (((word & kHighBits) | ~(((x & kLowBits) + kLowBits) | x | kLowBits)) != 0) {
      return false;
    }
  }
  for (; at < name.size(); ++at) {
    if (static_cast<unsigned char>(name[at]) >= 0x80 || name[at] == '&') {
      return false;
    }
  }
  return true;
}

// The text of a picture-menu entry for a picture name (Windows-1252): UTF-8, '&' doubled.
std::string PictureMenuText(std::string_view name) {
  if (IsItsOwnMenuText(name)) {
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
