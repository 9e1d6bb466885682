#include "framework/message_box.h"

#include <QMessageBox>
#include <QString>

#include "framework/qt/frame_window.h"
#include "framework/standard_ids.h"
#include "framework/win_app.h"

int AfxMessageBox(std::string_view text) {
  const CWinApp* app = AfxGetApp();
  const QString caption = app == nullptr ? QString() : QString::fromStdString(app->AppTitle());
  QMessageBox box(QMessageBox::Warning, caption,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, framework::detail::MainFrameWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return IDOK;
}
