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

// The open-file dialog that lists only files named LogoferryDB.PDB; nothing on cancel.
std::optional<std::string> ChooseDatabaseFile(UserInterface& ui) {
  return ui.ChooseFileToOpen(FileFilter{"Logoferry Backup Database", "LogoferryDB.PDB"});
}

}  // namespace

SettingsReading ReadSettingsFile() {
  SettingsReading reading;
  // Only a regular file holds a path; anything else there (a folder, a FIFO) reads as an
  // empty line, which the load then reports.
  const FileForReading opened = OpenForReading(kSettingsFileName);
  if (opened.result == OpenResult::kCouldNotOpen) {
    reading.error_number = opened.error_number;
    return reading;
  }
  reading.database_path.emplace();
  if (opened.result == OpenResult::kNotRegularFile) {
    return reading;
  }
  // Read by the piece up to the first line break, with no stream to set up: it is read at
  // every start, and its one short line arrives with the first read.
  std::string& path = *reading.database_path;
  std::array<char, 512> piece;  // left unset: the read fills it
  while (true) {
    const ssize_t got = ::read(opened.file.Get(), piece.data(), piece.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      path.clear();  // part of a path could name another file
      return reading;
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
  return reading;
}

SettingsWriteOutcome WriteSettingsFile(const std::string& database_path) {
  std::FILE* settings = std::fopen(kSettingsFileName, "wx");
  if (settings == nullptr) {
    return {SettingsWriteResult::kCouldNotCreate, errno};
  }
  bool written = std::fwrite(database_path.data(), 1, database_path.size(), settings) ==
                     database_path.size() &&
                 std::fputc('\n', settings) != EOF;
  int failure = written ? 0 : errno;
  if (std::fclose(settings) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (!written) {
    std::remove(kSettingsFileName);
    return {SettingsWriteResult::kCouldNotWrite, failure};
  }
  return {SettingsWriteResult::kWritten, 0};
}

std::optional<std::string> LocateDatabase(UserInterface& ui) {
  if (std::optional<std::string> path = ReadSettingsFile().database_path) {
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
  if (!starting_directory.Restore() ||
      WriteSettingsFile(*path).result != SettingsWriteResult::kWritten) {
    ui.ShowMessage(messages::kCouldNotWriteSettings);
    return std::nullopt;
  }
  return path;
}

}  // namespace logo
