// LongPopupList: a popup's items shown as one scrolling list inside the popup.
//
// MenuBinding puts a popup of very many items into one of these (held by a QWidgetAction)
// instead of making an action for each item. The list reads the items from the CMenu as they
// are needed, paints only the rows on the screen, and is sized like a menu: as wide as its
// widest entry, as tall as its entries or the screen, whichever is less. It behaves like a
// menu: the entry under the mouse or moved to with the arrow keys, Page Up/Down, Home and End
// is highlighted; a click or Enter on an entry that can be chosen hands its command to choose;
// Escape and Left/Right go on to the popup, which closes or moves along the menu bar. Typing
// moves to the entry whose text starts so; a list has no mnemonics. Separators show where they
// are, as in the popups of this program, which never collapse them.
#pragma once

#include <QListView>
#include <cstdint>
#include <functional>

class CMenu;
class QKeyEvent;
class QMouseEvent;

namespace framework::detail {

class MenuItemDelegate;
class MenuItemsModel;

class LongPopupList : public QListView {
 public:
  LongPopupList(const CMenu& menu, std::function<bool(std::uint16_t)> is_handled,
                std::function<void(std::uint16_t)> choose);

  // Takes in the items appended to the menu since the last call, and sizes the list for its
  // items and the screen it is on.
  void CatchUp();
  // As the popup opens: the first entry that can be chosen is highlighted, at the top.
  void Reset();

  [[nodiscard]] const MenuItemsModel& Items() const { return *items_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The first row from row on, going by step (+1 or -1), that can be chosen; -1 when none.
  [[nodiscard]] int NextChoosable(int row, int step) const;
  [[nodiscard]] int RowsPerPage() const;
  void Highlight(int row);
  void MoveHighlight(int target, int step);

  MenuItemsModel* items_;
  MenuItemDelegate* delegate_;
  std::function<void(std::uint16_t)> choose_;
};

}  // namespace framework::detail
