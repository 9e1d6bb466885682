/*
 * Shows a modal Qt message box over the main frame's window, captioned with the application title,
 * or uncaptioned when no application exists.
 */
#include "framework/message_box.h"

#include <QMessageBox>
#include <QString>

#include "framework/qt/frame_window.h"
#include "framework/standard_ids.h"
#include "framework/win_app.h"

int AfxMessageBox(std::string_view text, unsigned type) {
  const CWinApp* app = AfxGetApp();
  const QString caption = app == nullptr ? QString() : QString::fromStdString(app->AppTitle());
  // Any type other than MB_YESNO gets a warning icon and a single OK button, always answered with
  // IDOK.
  const bool yes_no = type == MB_YESNO;
  QMessageBox box(yes_no ? QMessageBox::Question : QMessageBox::Warning, caption,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  framework::detail::MainFrameWindow());
  box.setTextFormat(Qt::PlainText);
  if (!yes_no) {
    box.exec();
    return IDOK;
  }
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
}
