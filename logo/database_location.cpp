#include "logo/database_location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "logo/messages.h"
#include "logo/posix_file.h"

namespace logo {
namespace {

// The working directory of the moment, held open so that it can be returned to even when
// its path is unknown or has changed.
class NotedWorkingDirectory {
 public:
  NotedWorkingDirectory() : fd_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~NotedWorkingDirectory() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  NotedWorkingDirectory(const NotedWorkingDirectory&) = delete;
  NotedWorkingDirectory& operator=(const NotedWorkingDirectory&) = delete;

  [[nodiscard]] bool Restore() const { return fd_ >= 0 && ::fchdir(fd_) == 0; }

 private:
  int fd_;
};

// The settings file's first line without its line break; a file written on a system whose
// text files end lines with CR LF works too. Nothing when there is no settings file.
std::optional<std::string> ReadSettings() {
  // Only a regular file holds a path; anything else there (a folder, a FIFO) reads as an
  // empty line, which the load then reports.
  const FileForReading opened = OpenForReading(kSettingsFileName);
  if (opened.result == OpenResult::kCouldNotOpen) {
    return std::nullopt;
  }
  if (opened.result == OpenResult::kNotRegularFile) {
    return std::string();
  }
  // Read by the piece up to the first line break, with no stream to set up: it is read at
  // every start, and its one short line arrives with the first read.
  std::string path;
  std::array<char, 512> piece;  // left unset: the read fills it
  while (true) {
    const ssize_t got = ::read(opened.file.Get(), piece.data(), piece.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::string();  // part of a path could name another file
    }
    if (got == 0) {
      break;
    }
    const std::string_view read(piece.data(), static_cast<std::size_t>(got));
    const std::size_t line_break = read.find('\n');
    path.append(read.substr(0, line_break));
    if (line_break != std::string_view::npos) {
      break;
    }
  }
  if (!path.empty() && path.back() == '\r') {
    path.pop_back();
  }
  return path;
}

// Creates the settings file with path and a line break. An existing settings file is never
// replaced, and a half-written one is not left behind to be read on the next start.
bool WriteSettings(const std::string& path) {
  std::FILE* settings = std::fopen(kSettingsFileName, "wx");
  if (settings == nullptr) {
    return false;
  }
  const bool written = std::fwrite(path.data(), 1, path.size(), settings) == path.size() &&
                       std::fputc('\n', settings) != EOF;
  if (std::fclose(settings) != 0 || !written) {
    std::remove(kSettingsFileName);
    return false;
  }
  return true;
}

// The open-file dialog that lists only files named LogoferryDB.PDB; nothing on cancel.
std::optional<std::string> ChooseDatabaseFile(UserInterface& ui) {
  return ui.ChooseFileToOpen(FileFilter{"Logoferry Backup Database", "LogoferryDB.PDB"});
}

}  // namespace

std::optional<std::string> LocateDatabase(UserInterface& ui) {
  if (std::optional<std::string> path = ReadSettings()) {
    return path;
  }
  // Noted only now, since reading the settings does not move the working directory.
  const NotedWorkingDirectory starting_directory;

  ui.ShowMessage(messages::kLocateDatabase);
  std::optional<std::string> path = ChooseDatabaseFile(ui);
  if (!path) {
    return std::nullopt;
  }
  // The dialog may have moved to the database's folder; the settings file belongs in the
  // folder the program started in.
  if (!starting_directory.Restore() || !WriteSettings(*path)) {
    ui.ShowMessage(messages::kCouldNotWriteSettings);
    return std::nullopt;
  }
  return path;
}

}  // namespace logo
