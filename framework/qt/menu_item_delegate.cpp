#include "framework/qt/menu_item_delegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>
#include <algorithm>

#include "framework/qt/menu_items_model.h"

namespace framework::detail {

MenuItemDelegate::MenuItemDelegate(QWidget& view) : QAbstractItemDelegate(&view), view_(view) {
  advances_.fill(-1);
}

void MenuItemDelegate::Fit(const QString& text) {
  label_width_ = std::max(label_width_, WidthOf(MenuLabel(text)));
  const QString key = MenuKeyText(text);
  if (!key.isEmpty()) {
    key_width_ = std::max(key_width_, WidthOf(key));
  }
}

// Laying a text out to measure it was, at tens of thousands of entries, nearly all of a long
// popup's first opening (docs/performance.md). A text of simple characters needs no layout: its
// width is the sum of its characters' advances. Kerning only ever narrows such a text by a
// pixel or so, so the sum never cuts an entry short. Any other text is laid out.
int MenuItemDelegate::WidthOf(const QString& text) {
  const QFontMetrics metrics = view_.fontMetrics();
  int width = 0;
  for (const QChar character : text) {
    const char16_t code = character.unicode();
    if (code >= kSimpleCharacters || !character.isPrint()) {
      return metrics.horizontalAdvance(text);
    }
    int& advance = advances_[code];
    if (advance < 0) {
      advance = metrics.horizontalAdvance(character);
    }
    width += advance;
  }
  return width;
}

QSize MenuItemDelegate::RowSize() const {
  // Measured as a menu measures its items: the text's size, grown by the style's margins for
  // a menu item, then the room for the keys.
  QStyleOptionMenuItem item;
  item.initFrom(&view_);
  item.menuItemType = QStyleOptionMenuItem::Normal;
  item.checkType = QStyleOptionMenuItem::NotCheckable;
  item.reservedShortcutWidth = key_width_;
  const QFontMetrics metrics = view_.fontMetrics();
  const QSize text(label_width_, std::max(metrics.height(), metrics.ascent()));
  QSize size = view_.style()->sizeFromContents(QStyle::CT_MenuItem, &item, text, &view_);
  size.rwidth() += key_width_;
  return size;
}

void MenuItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionMenuItem item;
  item.initFrom(&view_);
  item.rect = option.rect;
  item.menuRect = view_.rect();
  item.state = QStyle::State_None;
  if ((option.state & QStyle::State_Active) != 0) {
    item.state |= QStyle::State_Active;
  }
  const bool enabled = (index.flags() & Qt::ItemIsEnabled) != 0;
  if (enabled) {
    item.state |= QStyle::State_Enabled;
    if ((option.state & QStyle::State_Selected) != 0) {
      item.state |= QStyle::State_Selected;
    }
  } else {
    item.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  item.checkType = QStyleOptionMenuItem::NotCheckable;
  if (index.data(MenuItemsModel::kSeparatorRole).toBool()) {
    item.menuItemType = QStyleOptionMenuItem::Separator;
  } else {
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = index.data(MenuItemsModel::kMenuTextRole).toString();
  }
  item.reservedShortcutWidth = key_width_;
  view_.style()->drawControl(QStyle::CE_MenuItem, &item, painter, &view_);
}

QSize MenuItemDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const {
  return RowSize();
}

}  // namespace framework::detail
