/*
 * Starts the program and dispatches its application commands; each picture-menu command reaches
 * OnPicture, which turns its number into a record index for the store.
 */
#include "shell/lumio.h"

#include <memory>

#include "framework/doc_template.h"
#include "framework/runtime_class.h"
#include "res/lumio_resources.h"
#include "res/resource.h"
#include "shell/MainFrm.h"
#include "shell/lumioDoc.h"
#include "shell/lumioView.h"
#include "shell/program_state.h"
#include "shell/shell_user_interface.h"

// Commands not found here are looked up in CWinApp's map, given first; the range entry covers
// every enabled picture-menu command, since entries past ID_PICTURE_LAST are grayed.
const CommandMap CLumioApp::kCommandMap{
    &CWinApp::kCommandMap,
    {
        OnCommand<&CLumioApp::OnAppAbout>(ID_APP_ABOUT),
        OnCommand<&CWinApp::OnFileNew>(ID_FILE_NEW),
        OnCommand<&CWinApp::OnFileOpen>(ID_FILE_OPEN),
        OnCommandRange<&CLumioApp::OnPicture>(ID_PICTURE_FIRST, ID_PICTURE_LAST),
    }};

CLumioApp::CLumioApp() : CWinApp(LumioResources()) {}

const CommandMap& CLumioApp::GetCommandMap() const {
  return kCommandMap;
}

bool CLumioApp::InitInstance() {
  SetRegistryKey("Local AppWizard-Generated Applications");
  LoadStdProfileSettings(4);

  // Registered before the command line is processed, because opening or creating the document goes
  // through the registered templates.
  AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClassOf<CLumioDoc>(),
                                                      RuntimeClassOf<CMainFrame>(),
                                                      RuntimeClassOf<CLumioView>()));

  CCommandLineInfo command_line;
  ParseCommandLine(command_line);
  if (!ProcessShellCommand(command_line)) {
    return false;
  }

  // Files dropped on the main window are imported as File > Open imports them.
  if (CFrameWnd* frame = GetMainFrame(); frame != nullptr) {
    frame->DragAcceptFiles();
  }
  // UpdateWindow paints at once, so the view's first paint, and with it the database load, runs
  // before InitInstance returns.
  AfxGetMainWnd()->ShowWindow(SW_SHOW);
  AfxGetMainWnd()->UpdateWindow();
  return true;
}

void CLumioApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CLumioApp::OnPicture(std::uint16_t command) {
  // The offset from ID_PICTURE_FIRST is the record index: ID_PICTURE_FIRST + 2 selects record 2;
  // when SelectRecord returns false, nothing is repainted.
  if (Program().store.SelectRecord(command - ID_PICTURE_FIRST)) {
    ShellUi().RepaintPreview();
  }
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
}
