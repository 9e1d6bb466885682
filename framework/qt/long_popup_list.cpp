#include "framework/qt/long_popup_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "framework/qt/menu_item_delegate.h"
#include "framework/qt/menu_items_model.h"

namespace framework::detail {

LongPopupList::LongPopupList(const CMenu& menu, std::function<bool(std::uint16_t)> is_handled,
                             std::function<void(std::uint16_t)> choose)
    : items_(new MenuItemsModel(menu, std::move(is_handled), this)),
      delegate_(new MenuItemDelegate(*this)),
      choose_(std::move(choose)) {
  // One size for every row, so that the view lays out and scrolls without measuring rows.
  setUniformItemSizes(true);
  setModel(items_);
  setItemDelegate(delegate_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::NoFrame);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The popup's own panel shows through, as behind its ordinary items.
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
}

void LongPopupList::CatchUp() {
  const int first = items_->CatchUp();
  const int rows = items_->rowCount();
  for (int row = first; row < rows; ++row) {
    if (!items_->IsSeparator(row)) {
      delegate_->Fit(items_->TextAt(row));
    }
  }
  // As tall as the entries, but no taller than a menu may be on this screen: the screen's
  // free height less the popup's frame and margins, in whole rows.
  const QSize row = delegate_->RowSize();
  const QWidget* popup = parentWidget();
  const QStyle* style = popup != nullptr ? popup->style() : this->style();
  const int chrome = 2 * (style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, popup) +
                          style->pixelMetric(QStyle::PM_MenuVMargin, nullptr, popup) +
                          style->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, popup));
  const QScreen* on = screen();
  const int free_height = on != nullptr ? on->availableGeometry().height() - chrome : 0;
  const int shown = on != nullptr
                        ? std::clamp(free_height / std::max(row.height(), 1), 1, std::max(rows, 1))
                        : std::max(rows, 1);
  const int scroll_bar = shown < rows ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  setFixedSize(row.width() + scroll_bar, shown * row.height());
}

void LongPopupList::Reset() {
  scrollToTop();
  Highlight(NextChoosable(0, +1));
}

int LongPopupList::NextChoosable(int row, int step) const {
  for (; row >= 0 && row < items_->rowCount(); row += step) {
    if (items_->IsChoosable(row)) {
      return row;
    }
  }
  return -1;
}

int LongPopupList::RowsPerPage() const {
  return std::max(1, viewport()->height() / std::max(delegate_->RowSize().height(), 1));
}

void LongPopupList::Highlight(int row) {
  if (row < 0) {
    selectionModel()->clear();
    return;
  }
  const QModelIndex index = items_->index(row);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

// Moves to target, or past it in the direction of step to the next entry that can be chosen;
// stays put when there is none.
void LongPopupList::MoveHighlight(int target, int step) {
  target = std::clamp(target, 0, std::max(items_->rowCount() - 1, 0));
  int row = NextChoosable(target, step);
  if (row < 0) {
    row = NextChoosable(target, -step);
  }
  if (row >= 0) {
    Highlight(row);
  }
}

void LongPopupList::keyPressEvent(QKeyEvent* event) {
  const int current = currentIndex().isValid() ? currentIndex().row() : -1;
  switch (event->key()) {
    case Qt::Key_Down:
      if (const int next = NextChoosable(current + 1, +1); next >= 0) {
        Highlight(next);
      }
      break;
    case Qt::Key_Up:
      if (const int next = NextChoosable(current < 0 ? items_->rowCount() - 1 : current - 1, -1);
          next >= 0) {
        Highlight(next);
      }
      break;
    case Qt::Key_PageDown:
      MoveHighlight(std::max(current, 0) + RowsPerPage(), +1);
      break;
    case Qt::Key_PageUp:
      MoveHighlight(std::max(current, 0) - RowsPerPage(), -1);
      break;
    case Qt::Key_Home:
      MoveHighlight(0, +1);
      break;
    case Qt::Key_End:
      MoveHighlight(items_->rowCount() - 1, -1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (items_->IsChoosable(current)) {
        choose_(items_->CommandAt(current));
      }
      break;
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      event->ignore();  // the popup's: it closes, or the menu bar moves on
      return;
    default:
      QListView::keyPressEvent(event);  // typing jumps to the entry that starts so
      return;
  }
  event->accept();
}

// A press only starts a choice; like a menu's entry, a row is chosen when the button is
// released over it.
void LongPopupList::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void LongPopupList::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void LongPopupList::mouseMoveEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && items_->IsChoosable(index.row()) && index != currentIndex()) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }
  event->accept();
}

void LongPopupList::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) {
    return;
  }
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && items_->IsChoosable(index.row())) {
    choose_(items_->CommandAt(index.row()));
  }
}

}  // namespace framework::detail
