// MenuItemDelegate: paints a list's rows as the style paints a menu's items.
//
// A long popup's list (LongPopupList) uses it so that its entries look like those of an
// ordinary menu: the same highlight, the same greyed text for a disabled entry, the same line
// for a separator. All rows have one size, that of the widest entry fitted so far.
#pragma once

#include <QAbstractItemDelegate>
#include <QSize>
#include <QString>
#include <array>

class QWidget;

namespace framework::detail {

class MenuItemDelegate : public QAbstractItemDelegate {
 public:
  explicit MenuItemDelegate(QWidget& view);

  // Widens the rows, if need be, to hold text (an item's text as the menu has it).
  void Fit(const QString& text);
  [[nodiscard]] QSize RowSize() const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const override;

 private:
  [[nodiscard]] int WidthOf(const QString& text);

  // Characters below U+0300, each measured once: Latin letters, digits and punctuation, no
  // combining marks.
  static constexpr char16_t kSimpleCharacters = 0x300;

  QWidget& view_;
  int label_width_ = 0;                          // the widest text before a tab
  int key_width_ = 0;                            // the widest key named after a tab
  std::array<int, kSimpleCharacters> advances_;  // -1 until measured
};

}  // namespace framework::detail
