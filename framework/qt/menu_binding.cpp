#include "framework/qt/menu_binding.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidgetAction>

#include "framework/menu.h"
#include "framework/qt/long_popup_list.h"

namespace framework::detail {

namespace {

// Home and End in an open popup of the ordinary kind highlight its first and its last entry
// that can be chosen, as in the list a popup becomes when it does not fit; Qt's menu has no
// such keys of its own.
class HomeAndEndKeys : public QObject {
 public:
  explicit HomeAndEndKeys(QMenu& menu) : QObject(&menu), menu_(menu) {
    menu.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &menu_ || event->type() != QEvent::KeyPress) {
      return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool home = key->key() == Qt::Key_Home;
    if ((!home && key->key() != Qt::Key_End) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    const QList<QAction*> actions = menu_.actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
      QAction* action = actions[home ? i : actions.size() - 1 - i];
      if (!action->isSeparator() && action->isEnabled() && action->isVisible() &&
          qobject_cast<QWidgetAction*>(action) == nullptr) {
        menu_.setActiveAction(action);
        return true;
      }
    }
    return false;
  }

 private:
  QMenu& menu_;
};

}  // namespace

MenuBinding::MenuBinding(const CMenu& menu, QMenuBar& bar, Commands commands)
    : bar_(bar), commands_(std::move(commands)) {
  // The bar holds popups only, as the menu resource describes it.
  for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
    const CMenu::Item& item = menu.ItemAt(position);
    if (item.popup != nullptr) {
      BindPopup(*item.popup, *bar_.addMenu(QString::fromStdString(item.text)));
    }
  }
}

MenuBinding::~MenuBinding() = default;

void MenuBinding::BindPopup(const CMenu& menu, QMenu& qt_menu) {
  popups_.push_back(std::make_unique<Popup>(Popup{&menu, &qt_menu}));
  Popup* popup = popups_.back().get();
  // A menu shows its separators where they are; Qt would drop one that opens the menu, such as
  // the one the picture menu starts with.
  qt_menu.setSeparatorsCollapsible(false);
  new HomeAndEndKeys(qt_menu);  // owned by the menu
  QObject::connect(&qt_menu, &QMenu::aboutToShow, &qt_menu, [this, popup] {
    Sync(*popup);
    if (popup->list != nullptr) {
      popup->list->Reset();
      popup->list->setFocus();  // the open popup hands its keys to its focus widget
    }
  });
  // One connection for the whole popup: an action of its own carries its command; the list's
  // action carries the entry being chosen in the list.
  QObject::connect(&qt_menu, &QMenu::triggered, &qt_menu,
                   [this, popup](QAction* action) { OnTriggered(*popup, *action); });
}

void MenuBinding::OnTriggered(const Popup& popup, QAction& action) {
  if (action.parent() != popup.qt_menu) {
    return;  // an entry of a submenu, which its own popup reports
  }
  if (&action == popup.list_action) {
    commands_.send(popup.list_choice);
  } else if (!action.isSeparator() && action.menu() == nullptr) {
    commands_.send(static_cast<std::uint16_t>(action.data().toUInt()));
  }
}

void MenuBinding::Sync(Popup& popup) {
  const int count = popup.menu->GetMenuItemCount();
  if (popup.list == nullptr && count > kLongPopupItems) {
    for (int position = popup.items_shown; position < count; ++position) {
      popup.has_submenus = popup.has_submenus || popup.menu->ItemAt(position).popup != nullptr;
    }
    if (!popup.has_submenus) {
      ShowAsList(popup);
    }
  }
  if (popup.list != nullptr) {
    const QSize before = popup.list->minimumSize();
    popup.list->CatchUp();
    popup.items_shown = count;
    if (popup.list->minimumSize() != before) {
      // The popup measures its items again only when told that one of them changed.
      QActionEvent changed(QEvent::ActionChanged, popup.list_action);
      QCoreApplication::sendEvent(popup.qt_menu, &changed);
    }
    return;
  }
  const int shown_before = popup.items_shown;
  for (; popup.items_shown < count; ++popup.items_shown) {
    const CMenu::Item& item = popup.menu->ItemAt(popup.items_shown);
    if (item.popup != nullptr) {
      popup.has_submenus = true;
      BindPopup(*item.popup, *popup.qt_menu->addMenu(QString::fromStdString(item.text)));
    } else if ((item.flags & MF_SEPARATOR) != 0) {
      popup.qt_menu->addSeparator();
    } else {
      QAction* action = new QAction(QString::fromStdString(item.text), popup.qt_menu);
      action->setData(item.command);
      action->setEnabled((item.flags & MF_GRAYED) == 0 && commands_.is_handled(item.command));
      popup.qt_menu->addAction(action);
    }
  }
  if (popup.items_shown != shown_before && !popup.has_submenus && !FitsOnScreen(*popup.qt_menu)) {
    ShowAsList(popup);
    Sync(popup);
  }
}

bool MenuBinding::FitsOnScreen(QMenu& qt_menu) const {
  // The popup opens under its title in the bar, on the bar's screen. Qt lays a menu taller
  // than that screen out in columns side by side, and the columns of a long menu run past the
  // screen's right edge where no mouse reaches them; so the menu's own layout, columns and
  // all, is measured against the room the screen has for it.
  const QScreen* screen = bar_.screen();
  if (screen == nullptr) {
    return true;
  }
  const QSize menu = qt_menu.sizeHint();
  const QRect room = screen->availableGeometry();
  return menu.width() <= room.width() && menu.height() <= room.height();
}

void MenuBinding::ShowAsList(Popup& popup) {
  // The actions made while the popup was short go; the list shows every item from the first.
  popup.qt_menu->clear();
  popup.items_shown = 0;
  Popup* chosen_in = &popup;
  popup.list =
      new LongPopupList(*popup.menu, commands_.is_handled, [chosen_in](std::uint16_t command) {
        chosen_in->list_choice = command;
        // Chosen as the popup chooses its own entries: it closes
        // with the menus that opened it, the menu bar leaves its
        // keyboard mode, then the popup reports the choice.
        chosen_in->qt_menu->setActiveAction(chosen_in->list_action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(chosen_in->qt_menu, &enter);
      });
  popup.list_action = new QWidgetAction(popup.qt_menu);
  popup.list_action->setDefaultWidget(popup.list);  // the action owns the list
  popup.qt_menu->addAction(popup.list_action);
}

void MenuBinding::Refresh() {
  for (const std::unique_ptr<Popup>& popup : popups_) {
    if (popup->qt_menu->isVisible()) {
      Sync(*popup);
    }
  }
  bar_.update();
}

}  // namespace framework::detail
