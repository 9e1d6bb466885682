#include "framework/dialog.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "framework/dialog_units.h"
#include "framework/frame_wnd.h"
#include "framework/qt/frame_window.h"
#include "framework/standard_ids.h"
#include "framework/win_app.h"

namespace {

QRect PixelRect(const DialogControlResource& control) {
  return {framework::DialogUnitsToPixelsX(control.x), framework::DialogUnitsToPixelsY(control.y),
          framework::DialogUnitsToPixelsX(control.cx), framework::DialogUnitsToPixelsY(control.cy)};
}

}  // namespace

CDialog::CDialog(std::uint16_t template_id) : template_id_(template_id) {}

void CDialog::DoDataExchange(CDataExchange*) {}

int CDialog::DoModal() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    return -1;
  }
  const auto found = app->Resources().dialogs.find(template_id_);
  if (found == app->Resources().dialogs.end()) {
    return -1;
  }
  const DialogResource& resource = found->second;
  QWidget* parent = app->GetMainFrame() == nullptr ? nullptr : app->GetMainFrame()->Widget();

  QDialog dialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog.setWindowTitle(QString::fromStdString(resource.caption));
  QFont font(QString::fromStdString(resource.font_name), resource.font_points);
  font.setStyleHint(QFont::SansSerif);  // for a family this system does not have
  dialog.setFont(font);
  dialog.setFixedSize(framework::DialogUnitsToPixelsX(resource.cx),
                      framework::DialogUnitsToPixelsY(resource.cy));

  for (const DialogControlResource& control : resource.controls) {
    switch (control.kind) {
      case DialogControlResource::Kind::kIcon: {
        auto* label = new QLabel(&dialog);
        label->setGeometry(PixelRect(control));
        if (auto icon = app->Resources().icons.find(control.icon);
            icon != app->Resources().icons.end()) {
          label->setPixmap(QIcon(QString::fromStdString(icon->second)).pixmap(32, 32));
        }
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
      }
      case DialogControlResource::Kind::kText: {
        auto* label = new QLabel(QString::fromStdString(control.text), &dialog);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(PixelRect(control));
        break;
      }
      case DialogControlResource::Kind::kDefaultButton: {
        auto* button = new QPushButton(QString::fromStdString(control.text), &dialog);
        button->setGeometry(PixelRect(control));
        button->setDefault(true);
        button->setAutoDefault(true);
        const int result = control.id;
        QObject::connect(button, &QPushButton::clicked, &dialog, [this, &dialog, result] {
          if (result == IDOK) {
            CDataExchange exchange(true);
            DoDataExchange(&exchange);
          }
          dialog.done(result);
        });
        break;
      }
    }
  }

  CDataExchange exchange(false);
  DoDataExchange(&exchange);
  const int result = dialog.exec();
  // Escape and the close button reject the dialog: that is IDCANCEL.
  return result == QDialog::Rejected ? IDCANCEL : result;
}
