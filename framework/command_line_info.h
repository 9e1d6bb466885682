// CCommandLineInfo: what the standard command-line parse found. Without arguments the shell
// command is a new document; otherwise every argument names a file to open, in order. Options
// of the toolkit itself (such as -platform) are taken off before the parse.
#pragma once

#include <string>
#include <vector>

class CCommandLineInfo {
 public:
  enum class ShellCommand { FileNew, FileOpen };

  ShellCommand m_nShellCommand = ShellCommand::FileNew;
  std::string m_strFileName;  // absolute, for FileOpen: the first file named
  // The framework's own: every file named, absolute, in order (m_strFileName first).
  std::vector<std::string> file_names;
};
