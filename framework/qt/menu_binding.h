// MenuBinding: shows a CMenu as a window's menu bar.
//
// The popups' items stay data in the CMenu until a popup is about to open; then the items
// added since it last opened get their actions, each made once and kept. So a popup of tens of
// thousands of entries costs nothing until someone opens it. Each action carries its command
// number and is enabled when the item is not grayed and someone handles its command.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CMenu;
class QMenu;
class QMenuBar;

namespace framework::detail {

class MenuBinding {
 public:
  struct Commands {
    std::function<bool(std::uint16_t)> is_handled;
    std::function<void(std::uint16_t)> send;
  };

  MenuBinding(const CMenu& menu, QMenuBar& bar, Commands commands);
  ~MenuBinding();
  MenuBinding(const MenuBinding&) = delete;
  MenuBinding& operator=(const MenuBinding&) = delete;

  // Brings every open popup up to date with its CMenu, and redraws the bar.
  void Refresh();

 private:
  struct Popup {
    const CMenu* menu;
    QMenu* qt_menu;
    int items_shown = 0;  // the CMenu's first items that have their actions
  };

  void BindPopup(const CMenu& menu, QMenu& qt_menu);
  void Sync(Popup& popup);

  QMenuBar& bar_;
  Commands commands_;
  std::vector<std::unique_ptr<Popup>> popups_;
};

}  // namespace framework::detail
