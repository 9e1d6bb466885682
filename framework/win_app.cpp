#include "framework/win_app.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <filesystem>
#include <utility>

#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/file_dialog.h"
#include "framework/frame_wnd.h"
#include "framework/framework_texts.h"
#include "framework/profile_settings.h"
#include "framework/qt/frame_window.h"
#include "framework/standard_ids.h"

namespace {

CWinApp* the_app = nullptr;

}  // namespace

const CommandMap CWinApp::kCommandMap{&CCmdTarget::kCommandMap,
                                      {OnCommand<&CWinApp::OnAppExit>(ID_APP_EXIT)}};

CWinApp::CWinApp(const ResourceTable& resources) : resources_(resources) {
  app_title_ = LoadString(AFX_IDS_APP_TITLE);
  the_app = this;
}

CWinApp::~CWinApp() {
  DestroyDocTemplates();
  if (the_app == this) {
    the_app = nullptr;
  }
}

const CommandMap& CWinApp::GetCommandMap() const {
  return kCommandMap;
}

bool CWinApp::InitInstance() {
  return true;
}

int CWinApp::ExitInstance() {
  if (profile_loaded_) {
    framework::WriteRecentFileList({profile_organization_, app_title_}, recent_files_.Entries(),
                                   recent_files_.Size());
  }
  return 0;
}

int CWinApp::Run() {
  if (IsEnding()) {
    return *end_status_;
  }
  if (!open_when_started_.empty()) {
    OpenWhenStarted(std::exchange(open_when_started_, {}));
  }
  running_ = true;
  const int status = QApplication::exec();
  running_ = false;
  if (IsEnding()) {
    return *end_status_;
  }
  const int exit_status = ExitInstance();
  return status != 0 ? status : exit_status;
}

void CWinApp::OpenWhenStarted(std::vector<std::string> paths) {
  // InitInstance has shown and painted the main window, so the first paint (the database load)
  // is over before Run gets here; the opens wait only for the message loop to start.
  QTimer::singleShot(0, qApp, [this, paths = std::move(paths)] { OpenDocumentFiles(paths); });
}

void CWinApp::OpenDocumentFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // A message of an earlier open may have ended the program, or closed the window.
    if (IsEnding() || main_frame_ == nullptr) {
      break;
    }
    if (paths.size() > 1) {
      opening_one_of_several_ = path;
    }
    OpenDocumentFile(path);
  }
  opening_one_of_several_.clear();
}

std::string CWinApp::AboutFileBeingOpened(std::string_view text) const {
  if (opening_one_of_several_.empty()) {
    return std::string(text);
  }
  return std::filesystem::path(opening_one_of_several_).filename().string() + ": " +
         std::string(text);
}

void CWinApp::SetRegistryKey(std::string_view key) {
  profile_organization_ = std::string(key);
}

void CWinApp::LoadStdProfileSettings(std::size_t max_recent_files) {
  recent_files_ = CRecentFileList(max_recent_files);
  recent_files_.Assign(
      framework::ReadRecentFileList({profile_organization_, app_title_}, max_recent_files));
  profile_loaded_ = true;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> doc_template) {
  templates_.push_back(std::move(doc_template));
}

void CWinApp::DestroyDocTemplates() {
  main_frame_ = nullptr;
  templates_.clear();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  if (arguments_.empty()) {
    info.m_nShellCommand = CCommandLineInfo::ShellCommand::FileNew;
    return;
  }
  info.m_nShellCommand = CCommandLineInfo::ShellCommand::FileOpen;
  // Absolute now, so that a later change of the working directory cannot change the files.
  info.file_names.clear();
  for (const std::string& argument : arguments_) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(argument, error);
    info.file_names.push_back(error ? argument : path.lexically_normal().string());
  }
  info.m_strFileName = info.file_names.front();
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info) {
  OnFileNew();
  if (main_frame_ == nullptr) {
    return false;
  }
  if (info.m_nShellCommand == CCommandLineInfo::ShellCommand::FileOpen) {
    open_when_started_ =
        info.file_names.empty() ? std::vector<std::string>{info.m_strFileName} : info.file_names;
  }
  return true;
}

void CWinApp::OnFileNew() {
  if (!templates_.empty()) {
    templates_.front()->OpenDocumentFile({});
  }
}

void CWinApp::OnFileOpen() {
  const std::optional<std::string> path = AfxPromptForFileToOpen(
      framework::texts::kOpenTitle, {{std::string(framework::texts::kAllFilesFilter),
                                      std::string(framework::texts::kAllFilesPattern)}});
  if (path.has_value()) {
    OpenDocumentFile(*path);
  }
}

void CWinApp::OnAppExit() {
  if (main_frame_ != nullptr && main_frame_->Widget() != nullptr) {
    main_frame_->Widget()->close();
  } else {
    OnMainWindowClosed();
  }
}

void CWinApp::OnMainWindowClosed() {
  if (running_) {
    QApplication::exit(0);
  }
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
  if (templates_.empty() || path.empty()) {
    return nullptr;
  }
  return templates_.front()->OpenDocumentFile(path);
}

void CWinApp::AddToRecentFileList(const std::string& path) {
  recent_files_.Add(path);
}

CWnd* CWinApp::GetMainWnd() const {
  return main_frame_;
}

std::string CWinApp::LoadString(std::uint16_t id) const {
  auto text = resources_.strings.find(id);
  return text == resources_.strings.end() ? std::string() : text->second;
}

void CWinApp::EndProcess(int status) {
  if (IsEnding()) {
    return;
  }
  end_status_ = status;
  if (main_frame_ != nullptr && main_frame_->Widget() != nullptr) {
    main_frame_->Widget()->hide();
  }
  // The message loop returns at once; when it has not started, Run returns status without
  // starting it. (Outside the loop, exit would only leave a mark that makes the next event
  // loop of anyone return at once.)
  if (running_) {
    QApplication::exit(status);
  }
}

CWinApp* AfxGetApp() {
  return the_app;
}

CWnd* AfxGetMainWnd() {
  return the_app == nullptr ? nullptr : the_app->GetMainWnd();
}

int AfxWinMain(CWinApp& app, int argc, char** argv) {
  std::unique_ptr<QApplication> toolkit;
  std::vector<std::string> arguments;
  if (QApplication::instance() == nullptr) {
    // The toolkit takes its own options off the command line; the rest is the program's.
    toolkit = std::make_unique<QApplication>(argc, argv);
  }
  for (int index = 1; index < argc; ++index) {
    arguments.push_back(QFile::decodeName(argv[index]).toStdString());
  }
  QApplication::setQuitOnLastWindowClosed(false);  // the main window's close ends the loop
  app.SetArguments(std::move(arguments));
  int status = 0;
  if (!app.InitInstance()) {
    status = app.IsEnding() ? *app.EndStatus() : app.ExitInstance();
  } else {
    status = app.Run();
  }
  // The documents' windows, keys and timers are Qt objects: they go now, while the toolkit
  // they belong to still exists, not when the application object itself is destroyed.
  app.DestroyDocTemplates();
  return status;
}

void AfxEndProcess(int status) {
  if (the_app != nullptr) {
    the_app->EndProcess(status);
  }
}

namespace framework {
bool ProcessIsEnding() {
  return the_app != nullptr && the_app->IsEnding();
}
}  // namespace framework
