/*
 * Builds and runs a modal Qt dialog from a dialog template, found by its number in the
 * application's resources. DoModal shapes the dialog from the template, adds each control through
 * AddControl, and calls DoDataExchange once before showing it. It then returns the number the
 * dialog ended with. A button's handler calls DoDataExchange again when its number is IDOK, then
 * ends the dialog with that number.
 */
#include "framework/dialog.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "framework/dialog_units.h"
#include "framework/qt/frame_window.h"
#include "framework/standard_ids.h"
#include "framework/win_app.h"

namespace {

// Each of x, y, width and height is converted on its own: x of 10 units gives (60 + 2) / 4 = 15
// pixels, and a height of 14 units gives (182 + 4) / 8 = 23 pixels.
QRect PixelRect(const DialogControlResource& control) {
  return {framework::DialogUnitsToPixelsX(control.x), framework::DialogUnitsToPixelsY(control.y),
          framework::DialogUnitsToPixelsX(control.cx), framework::DialogUnitsToPixelsY(control.cy)};
}

// The template's caption, font and fixed size.
void ShapeDialog(QDialog& dialog, const DialogResource& resource) {
  dialog.setWindowTitle(QString::fromStdString(resource.caption));
  QFont font(QString::fromStdString(resource.font_name), resource.font_points);
  font.setStyleHint(QFont::SansSerif);  // for a family this system does not have
  dialog.setFont(font);
  dialog.setFixedSize(framework::DialogUnitsToPixelsX(resource.cx),
                      framework::DialogUnitsToPixelsY(resource.cy));
}

}  // namespace

CDialog::CDialog(std::uint16_t template_id) : template_id_(template_id) {}

void CDialog::DoDataExchange(CDataExchange*) {}

int CDialog::DoModal() {
  // A missing application is treated like a missing template: -1, with no window shown.
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    return -1;
  }
  const auto found = app->Resources().dialogs.find(template_id_);
  if (found == app->Resources().dialogs.end()) {
    return -1;
  }
  const DialogResource& resource = found->second;

  // Qt::CustomizeWindowHint drops Qt's default title-bar buttons, so the dialog gets only a title,
  // the system menu and a close button, with no minimise or maximise.
  QDialog dialog(framework::detail::MainFrameWindow(),
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  ShapeDialog(dialog, resource);
  for (const DialogControlResource& control : resource.controls) {
    AddControl(dialog, control, app->Resources());
  }

  // The opening exchange runs before exec; the one on OK runs inside the button's handler.
  CDataExchange exchange;
  DoDataExchange(&exchange);
  // exec runs a nested event loop until a button calls done or the dialog is rejected.
  const int result = dialog.exec();
  // Escape and the close button reject the dialog: that is IDCANCEL.
  return result == QDialog::Rejected ? IDCANCEL : result;
}

void CDialog::AddControl(QDialog& dialog, const DialogControlResource& control,
                         const ResourceTable& resources) {
  switch (control.kind) {
    case DialogControlResource::Kind::kIcon: {
      // The labels and buttons are children of dialog, so they are deleted with it when DoModal
      // returns.
      auto* label = new QLabel(&dialog);
      label->setGeometry(PixelRect(control));
      // An icon number missing from the table leaves the label empty; a found icon is drawn at 32
      // x 32 pixels.
      if (auto icon = resources.icons.find(control.icon); icon != resources.icons.end()) {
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
      // Capturing this and dialog by reference holds because the connection belongs to dialog,
      // which lives only while DoModal is inside exec.
      QObject::connect(button, &QPushButton::clicked, &dialog, [this, &dialog, result] {
        if (result == IDOK) {
          CDataExchange exchange;
          DoDataExchange(&exchange);
        }
        dialog.done(result);
      });
      break;
    }
  }
}
