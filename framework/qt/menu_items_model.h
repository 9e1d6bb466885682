// MenuItemsModel: a popup's items, read straight from its CMenu, as rows of a list.
//
// A long popup shows its items in a list instead of one action each (see MenuBinding). Row r
// is item r of the CMenu: its text, command number and enabled state are those an action of
// the ordinary menu would have. The model copies nothing; it only counts the rows it has
// announced, so a popup of tens of thousands of items costs a few bytes.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <cstdint>
#include <functional>

class CMenu;

namespace framework::detail {

// What a menu shows of an item's text: the part before the tab, with '&' marking the mnemonic
// removed and "&&" shown as one '&'.
QString MenuLabel(const QString& text);
// The key named after the tab; empty when there is none.
QString MenuKeyText(const QString& text);

class MenuItemsModel : public QAbstractListModel {
 public:
  enum Role {
    kMenuTextRole = Qt::UserRole,  // the item's text as the menu has it, '&' and tab included
    kCommandRole,                  // its command number; 0 for a separator
    kSeparatorRole,                // true for a separator
  };

  MenuItemsModel(const CMenu& menu, std::function<bool(std::uint16_t)> is_handled, QObject* parent);

  // Announces the items appended to the menu since the last call; returns the first new row.
  int CatchUp();

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Whether choosing row sends a command: a text item, not grayed, that someone handles.
  [[nodiscard]] bool IsChoosable(int row) const;
  [[nodiscard]] std::uint16_t CommandAt(int row) const;
  [[nodiscard]] bool IsSeparator(int row) const;
  [[nodiscard]] QString TextAt(int row) const;

 private:
  const CMenu& menu_;
  std::function<bool(std::uint16_t)> is_handled_;
  int rows_ = 0;
};

}  // namespace framework::detail
