/*
 * Serves a CMenu's items to a list view without copying them: row r is answered on demand from
 * item r of the menu, and MenuLabel and MenuKeyText split an item's text into the shown label and
 * the key after the tab. The view sees only the first rows_ items, and CatchUp alone moves rows_
 * up to the menu's count, so items appended to the menu stay invisible until it is called.
 */
#include "framework/qt/menu_items_model.h"

#include <utility>

#include "framework/menu.h"

namespace framework::detail {

QString MenuLabel(const QString& text) {
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  const QString label = tab < 0 ? text : text.left(tab);
  QString shown;
  shown.reserve(label.size());
  for (qsizetype i = 0; i < label.size(); ++i) {
    // A trailing lone '&' fails the bound and is shown as is; "Save &As\tCtrl+S" gives "Save As".
    if (label[i] == QLatin1Char('&') && i + 1 < label.size()) {
      ++i;  // "&x" shows x (the mnemonic), "&&" shows '&'
    }
    shown += label[i];
  }
  return shown;
}

QString MenuKeyText(const QString& text) {
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  return tab < 0 ? QString() : text.mid(tab + 1);
}

MenuItemsModel::MenuItemsModel(const CMenu& menu, std::function<bool(std::uint16_t)> is_handled,
                               QObject* parent)
    : QAbstractListModel(parent), menu_(menu), is_handled_(std::move(is_handled)) {}

// With 3 rows announced and 5 items, rows 3 and 4 are inserted and 3 is returned; when nothing was
// appended, the result equals rowCount.
int MenuItemsModel::CatchUp() {
  const int first = rows_;
  const int count = menu_.GetMenuItemCount();
  if (count > rows_) {
    beginInsertRows({}, rows_, count - 1);
    rows_ = count;
    endInsertRows();
  }
  return first;
}

int MenuItemsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant MenuItemsModel::data(const QModelIndex& index, int role) const {
  // Bounded by the announced rows, not the menu's count, so the view never reads an item it was
  // not told about.
  if (!index.isValid() || index.row() >= rows_) {
    return {};
  }
  const int row = index.row();
  switch (role) {
    case Qt::DisplayRole:
      return IsSeparator(row) ? QString() : MenuLabel(TextAt(row));
    case kMenuTextRole:
      return TextAt(row);
    case kCommandRole:
      return static_cast<unsigned>(CommandAt(row));
    case kSeparatorRole:
      return IsSeparator(row);
    default:
      return {};
  }
}

Qt::ItemFlags MenuItemsModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= rows_ || !IsChoosable(index.row())) {
    return Qt::NoItemFlags;  // shown greyed, never highlighted or chosen
  }
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool MenuItemsModel::IsChoosable(int row) const {
  if (row < 0 || row >= rows_) {
    return false;
  }
  const CMenu::Item& item = menu_.ItemAt(row);
  // Separators, grayed items and popups are never choosable; is_handled_ is only asked about the
  // rest.
  return (item.flags & (MF_SEPARATOR | MF_GRAYED | MF_POPUP)) == 0 && is_handled_(item.command);
}

std::uint16_t MenuItemsModel::CommandAt(int row) const {
  return menu_.ItemAt(row).command;
}

bool MenuItemsModel::IsSeparator(int row) const {
  return (menu_.ItemAt(row).flags & MF_SEPARATOR) != 0;
}

QString MenuItemsModel::TextAt(int row) const {
  return QString::fromStdString(menu_.ItemAt(row).text);
}

}  // namespace framework::detail
