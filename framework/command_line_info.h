// CCommandLineInfo: what the standard command-line parse found. Without arguments the shell
// command is a new document; the first argument names a file to open. Options of the toolkit
// itself (such as -platform) are taken off before the parse.
#pragma once

#include <string>

class CCommandLineInfo {
 public:
  enum class ShellCommand { FileNew, FileOpen };

  ShellCommand m_nShellCommand = ShellCommand::FileNew;
  std::string m_strFileName;  // absolute, for FileOpen
};
