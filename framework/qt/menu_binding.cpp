#include "framework/qt/menu_binding.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QString>
#include <QWidgetAction>

#include "framework/menu.h"
#include "framework/qt/long_popup_list.h"

namespace framework::detail {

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
