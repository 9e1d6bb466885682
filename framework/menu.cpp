/*
 * Builds CMenu contents: FromResource fills a fresh menu from the resource's popups, recursing
 * through AppendPopup so each nested popup owns its own CMenu.
 */
#include "framework/menu.h"

#include <utility>

std::unique_ptr<CMenu> CMenu::FromResource(const MenuResource& resource) {
  auto menu = std::make_unique<CMenu>();
  menu->AppendResourceItems(resource.popups);
  return menu;
}

// Each kind maps directly: strings keep command and text, separators carry neither, and popups
// recurse into the child menu AppendPopup returns.
void CMenu::AppendResourceItems(const std::vector<MenuItemResource>& items) {
  for (const MenuItemResource& item : items) {
    switch (item.kind) {
      case MenuItemResource::Kind::kString:
        AppendMenu(MF_STRING, item.command, item.text);
        break;
      case MenuItemResource::Kind::kSeparator:
        AppendMenu(MF_SEPARATOR);
        break;
      case MenuItemResource::Kind::kPopup:
        AppendPopup(item.text)->AppendResourceItems(item.items);
        break;
    }
  }
}

CMenu* CMenu::GetSubMenu(int position) const {
  // Negative or past-the-end positions give nullptr instead of indexing items_.
  if (position < 0 || position >= GetMenuItemCount()) {
    return nullptr;
  }
  return items_[static_cast<std::size_t>(position)].popup.get();
}

bool CMenu::AppendMenu(unsigned flags, std::uint16_t command, std::string text) {
  if ((flags & MF_POPUP) != 0) {
    return false;  // popups come through AppendPopup, which makes the popup's menu
  }
  // Made where it is kept, so that the text moves once.
  if ((flags & MF_SEPARATOR) != 0) {
    items_.emplace_back(flags, std::uint16_t{0}, std::string(), nullptr);
  } else {
    items_.emplace_back(flags, command, std::move(text), nullptr);
  }
  return true;
}

CMenu* CMenu::AppendPopup(std::string_view text) {
  Item item;
  item.flags = MF_POPUP;
  item.text = std::string(text);
  item.popup = std::make_unique<CMenu>();
  // Taken before the move: only the unique_ptr moves, and a deque's push_back keeps this CMenu
  // where it is.
  CMenu* popup = item.popup.get();
  items_.push_back(std::move(item));
  return popup;
}
