#include "framework/message_box.h"

#include <QMessageBox>
#include <QString>

#include "framework/frame_wnd.h"
#include "framework/qt/frame_window.h"
#include "framework/standard_ids.h"
#include "framework/win_app.h"

namespace {

QWidget* MainWindowWidget() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->GetMainFrame() == nullptr) {
    return nullptr;
  }
  return app->GetMainFrame()->Widget();
}

}  // namespace

int AfxMessageBox(std::string_view text) {
  const CWinApp* app = AfxGetApp();
  const QString caption = app == nullptr ? QString() : QString::fromStdString(app->AppTitle());
  QMessageBox box(QMessageBox::Warning, caption,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, MainWindowWidget());
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return IDOK;
}
