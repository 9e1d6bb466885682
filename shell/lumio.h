// CLumioApp, the application: its start, the About box and the picture commands; CAboutDlg,
// the About box.
#pragma once

#include <cstdint>

#include "framework/dialog.h"
#include "framework/win_app.h"

class CLumioApp : public CWinApp {
 public:
  CLumioApp();

  // Profile settings and the recent-file list, the document template, the command line, then
  // the main window shown and painted at once; its first paint loads the backup database.
  bool InitInstance() override;

  void OnAppAbout();
  // Shows picture command - ID_PICTURE_FIRST when there is one; otherwise does nothing.
  void OnPicture(std::uint16_t command);

  [[nodiscard]] const CommandMap& GetCommandMap() const override;
  static const CommandMap kCommandMap;
};

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

 protected:
  // Only the base's: the box exchanges no data. Kept because the program's design lists it.
  void DoDataExchange(CDataExchange* exchange) override;
};
