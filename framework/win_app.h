// CWinApp: the one application object, its start, its message loop and its end.
//
// The program derives its application from CWinApp and gives it the program's resources.
// AfxWinMain makes the toolkit's application, calls InitInstance and runs the message loop
// until the main window closes; the loop's result is the process's exit status.
//
// Ending early: AfxEndProcess(status) ends the program at once with that status. The main
// window disappears, nothing is painted and no command runs any more, every running event loop
// returns, and AfxWinMain returns status without starting the loop or saving the profile
// settings. A normal end (File > Exit, closing the main window) writes the recent-file list and
// returns 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/command_line_info.h"
#include "framework/command_map.h"
#include "framework/recent_file_list.h"
#include "framework/resources.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;
class CWnd;

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(const ResourceTable& resources);
  ~CWinApp() override;

  // The program's start; false ends the program before the message loop.
  virtual bool InitInstance();
  // The program's normal end: saves the profile settings; returns the exit status.
  virtual int ExitInstance();
  // The message loop, until the main window closes or the program ends early.
  int Run();

  // Profile settings go under organization key and the application title.
  void SetRegistryKey(std::string_view key);
  // Reads the recent-file list of max_recent_files entries.
  void LoadStdProfileSettings(std::size_t max_recent_files = 4);
  void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> doc_template);
  // Destroys the document templates, and with them the documents and their windows; there is
  // no main window afterwards. AfxWinMain does this before the toolkit goes.
  void DestroyDocTemplates();

  void ParseCommandLine(CCommandLineInfo& info) const;
  // FileNew: a new document. FileOpen: a new document now, and the files named opened in
  // order (OpenDocumentFiles) once the message loop runs, the main window is shown and has
  // been painted.
  bool ProcessShellCommand(const CCommandLineInfo& info);

  // Standard command handlers.
  void OnFileNew();
  void OnFileOpen();
  void OnAppExit();

  // Opens path in the document (see CSingleDocTemplate::OpenDocumentFile).
  CDocument* OpenDocumentFile(const std::string& path);
  // The framework's own: opens each path in order exactly as File > Open would; a failure is
  // told by its open and the next path is still opened. Files named on the command line and
  // files dropped on the main window both come here. Stops when the program is ending.
  void OpenDocumentFiles(const std::vector<std::string>& paths);
  // A message told about the file being opened: while OpenDocumentFiles opens one of several
  // files, text after that file's name without its folder ("photo.jpg: text"), so that the
  // user knows which file it was; at any other time text as it is.
  [[nodiscard]] std::string AboutFileBeingOpened(std::string_view text) const;
  void AddToRecentFileList(const std::string& path);

  [[nodiscard]] CWnd* GetMainWnd() const;
  [[nodiscard]] CFrameWnd* GetMainFrame() const { return main_frame_; }
  void SetMainWnd(CFrameWnd* frame) { main_frame_ = frame; }
  [[nodiscard]] const ResourceTable& Resources() const { return resources_; }
  // A text of the string table; empty when there is none.
  [[nodiscard]] std::string LoadString(std::uint16_t id) const;
  [[nodiscard]] const std::string& AppTitle() const { return app_title_; }

  // The framework's own.
  void SetArguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }
  void EndProcess(int status);
  [[nodiscard]] bool IsEnding() const { return end_status_.has_value(); }
  [[nodiscard]] std::optional<int> EndStatus() const { return end_status_; }
  void OnMainWindowClosed();

  [[nodiscard]] const CommandMap& GetCommandMap() const override;
  static const CommandMap kCommandMap;

 private:
  void OpenWhenStarted(std::vector<std::string> paths);

  const ResourceTable& resources_;
  std::string app_title_;
  std::string profile_organization_;
  CRecentFileList recent_files_;
  bool profile_loaded_ = false;
  std::vector<std::unique_ptr<CSingleDocTemplate>> templates_;
  CFrameWnd* main_frame_ = nullptr;
  std::vector<std::string> arguments_;
  std::vector<std::string> open_when_started_;
  std::string opening_one_of_several_;  // while OpenDocumentFiles opens more than one file
  std::optional<int> end_status_;
  bool running_ = false;
};

// The application object; nullptr when there is none.
CWinApp* AfxGetApp();
// The application's main window; nullptr before it exists.
CWnd* AfxGetMainWnd();
// Runs app as the program: the toolkit's application (made here unless one exists),
// InitInstance with the command line's arguments, the message loop; then the document
// templates are destroyed, while the toolkit still exists. The exit status.
int AfxWinMain(CWinApp& app, int argc, char** argv);
// Ends the program at once with status (see above).
void AfxEndProcess(int status);

namespace framework {
// True once the program is ending early: windows paint nothing and commands do not run.
bool ProcessIsEnding();
}  // namespace framework
