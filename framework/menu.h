// CMenu: a menu as data, the menu bar with its popups and their items.
//
// Items are only ever appended, never removed, so an item's position never changes. A menu may
// grow to tens of thousands of items; it holds them as plain data and the window shows them
// only when a popup opens (see the main window's menu binding). Texts are UTF-8 and use '&'
// for the mnemonic, "&&" for a literal '&'; text after a tab names the item's key.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources.h"

inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;  // shown disabled, never sends its command
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

class CMenu {
 public:
  struct Item {
    unsigned flags = MF_STRING;
    std::uint16_t command = 0;
    std::string text;
    std::unique_ptr<CMenu> popup;  // for MF_POPUP
  };

  CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  static std::unique_ptr<CMenu> FromResource(const MenuResource& resource);

  // The popup at position, counting from 0; nullptr when that item is not a popup.
  [[nodiscard]] CMenu* GetSubMenu(int position) const;
  // Appends a text item (MF_STRING, optionally MF_GRAYED) or a separator (MF_SEPARATOR). The
  // text is taken over as it is: a menu may be given tens of thousands of them at start.
  bool AppendMenu(unsigned flags, std::uint16_t command = 0, std::string text = {});

  [[nodiscard]] int GetMenuItemCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] const Item& ItemAt(int position) const {
    return items_[static_cast<std::size_t>(position)];
  }

 private:
  // A popup item with an empty menu of its own, which it returns; only resources make popups.
  CMenu* AppendPopup(std::string_view text);
  void AppendResourceItems(const std::vector<MenuItemResource>& items);

  // A deque, not a vector: the picture menu grows an entry at a time to 65,535 of them, and a
  // vector's regrowth would copy every entry again and again into fresh memory, which at the
  // start of a large database costs more in page faults than the entries themselves.
  std::deque<Item> items_;
};
