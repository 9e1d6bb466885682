// MenuBinding: shows a CMenu as a window's menu bar.
//
// The popups' items stay data in the CMenu until a popup is about to open; then the items
// added since it last opened are shown, so a popup of tens of thousands of entries costs
// nothing until someone opens it. An ordinary popup gets one action per item, each made once
// and kept, carrying its command number and enabled when the item is not grayed and someone
// handles its command. A popup without submenus that would not fit its screen as a menu
// (measured: Qt's own layout of its actions, columns included, against the screen's available
// area) or that has more than kLongPopupItems items (then without making an action at all)
// shows its items in one scrolling list instead (LongPopupList), with the same texts, order,
// command numbers and enabled state; it stays a list from then on. Either way a choice reaches
// Commands::send through the popup's triggered signal, and Home and End move to the first and
// the last entry that can be chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CMenu;
class QAction;
class QMenu;
class QMenuBar;
class QWidgetAction;

namespace framework::detail {

class LongPopupList;

// Past this many items a popup shows them in a list. Qt compares each action added to a menu
// with every action already in it, so the first opening of a menu of n actions grows with
// n * n, and a choice looks through the menu's connections, two per action. Up to this many
// entries both still cost less than a user notices (the figures are in docs/performance.md),
// and up to there the real menu is kept wherever it fits the screen, with everything a menu
// does (mnemonics, submenus, accessibility). A menu that long is many screens tall, where a
// scrolling list serves better anyway.
inline constexpr int kLongPopupItems = 2048;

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
    int items_shown = 0;                   // the CMenu's first items that are shown
    bool has_submenus = false;             // among those items; a list cannot show a submenu
    LongPopupList* list = nullptr;         // a long popup's list, else nullptr
    QWidgetAction* list_action = nullptr;  // the action that holds it
    std::uint16_t list_choice = 0;         // the command of the list's entry being chosen
  };

  void BindPopup(const CMenu& menu, QMenu& qt_menu);
  void Sync(Popup& popup);
  void ShowAsList(Popup& popup);
  // Whether the popup, as its actions lay it out, fits the screen it opens on.
  [[nodiscard]] bool FitsOnScreen(QMenu& qt_menu) const;
  void OnTriggered(const Popup& popup, QAction& action);

  QMenuBar& bar_;
  Commands commands_;
  std::vector<std::unique_ptr<Popup>> popups_;
};

}  // namespace framework::detail
