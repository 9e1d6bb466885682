#include "framework/qt/menu_binding.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "framework/menu.h"

namespace framework::detail {

MenuBinding::MenuBinding(const CMenu& menu, QMenuBar& bar, Commands commands)
    : bar_(bar), commands_(std::move(commands)) {
  for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
    const CMenu::Item& item = menu.ItemAt(position);
    if (item.popup != nullptr) {
      BindPopup(*item.popup, *bar_.addMenu(QString::fromStdString(item.text)));
    } else if ((item.flags & MF_SEPARATOR) != 0) {
      bar_.addSeparator();
    } else {
      QAction* action = bar_.addAction(QString::fromStdString(item.text));
      action->setData(item.command);
      action->setEnabled((item.flags & MF_GRAYED) == 0 && commands_.is_handled(item.command));
      const std::uint16_t command = item.command;
      QObject::connect(action, &QAction::triggered, &bar_,
                       [this, command] { commands_.send(command); });
    }
  }
}

MenuBinding::~MenuBinding() = default;

void MenuBinding::BindPopup(const CMenu& menu, QMenu& qt_menu) {
  popups_.push_back(std::make_unique<Popup>(Popup{&menu, &qt_menu}));
  Popup* popup = popups_.back().get();
  QObject::connect(&qt_menu, &QMenu::aboutToShow, &qt_menu, [this, popup] { Sync(*popup); });
}

void MenuBinding::Sync(Popup& popup) {
  const int count = popup.menu->GetMenuItemCount();
  for (; popup.items_shown < count; ++popup.items_shown) {
    const CMenu::Item& item = popup.menu->ItemAt(popup.items_shown);
    if (item.popup != nullptr) {
      BindPopup(*item.popup, *popup.qt_menu->addMenu(QString::fromStdString(item.text)));
    } else if ((item.flags & MF_SEPARATOR) != 0) {
      popup.qt_menu->addSeparator();
    } else {
      QAction* action = new QAction(QString::fromStdString(item.text), popup.qt_menu);
      action->setData(item.command);
      action->setEnabled((item.flags & MF_GRAYED) == 0 && commands_.is_handled(item.command));
      popup.qt_menu->addAction(action);
      QObject::connect(action, &QAction::triggered, action, [this, action] {
        commands_.send(static_cast<std::uint16_t>(action->data().toUInt()));
      });
    }
  }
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
