// SilentUserInterface: the user interface of the benchmarks. It answers every call at once
// and draws nothing, so that a measurement holds only the program's own logic; the open-file
// dialog is always cancelled, since a benchmark folder always has its settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logo/user_interface.h"

namespace bench {

class SilentUserInterface : public logo::UserInterface {
 public:
  // Without a picture menu, as the command line's interface: a load then adds no entries.
  explicit SilentUserInterface(bool has_picture_menu = true)
      : has_picture_menu_(has_picture_menu) {}

  void AddPictureMenuItem(std::string_view /*name*/) override {}
  [[nodiscard]] bool HasPictureMenu() const override { return has_picture_menu_; }
  void RefreshMenuBar() override {}
  void RepaintPreview() override {}
  void ShowMessage(std::string_view /*text*/) override {}
  // A benchmark's database changes only through the program itself; should it not, the
  // save is refused rather than measured.
  bool AskYesNo(std::string_view /*text*/) override { return false; }
  std::optional<std::string> ChooseFileToOpen(const logo::FileFilter& /*filter*/) override {
    return std::nullopt;
  }

 private:
  bool has_picture_menu_;
};

}  // namespace bench
