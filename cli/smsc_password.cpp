/*
 * Reads the SMSC password from --password-file, a path or - for standard input, or from the
 * environment when no file is given, and checks it against SMPP's length limit. Every source ends
 * in Checked, which returns either the Secret or a refusal already told, with its exit status. The
 * read buffer and the variable's text are overwritten before returning.
 */
#include "cli/smsc_password.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/error_report.h"
#include "logo/posix_file.h"
#include "smpp/smpp_limits.h"

namespace cli {
namespace {

PasswordReading Refused(ExitStatus status) {
  return {std::nullopt, status};
}

// The password found, checked against SMPP's limit; where names the source in a refusal.
PasswordReading Checked(smpp::Secret password, std::string_view where) {
  if (password.Truncated() || password.Size() > smpp::kMaxPasswordLength) {
    ReportError(std::string(where) + ": the password is longer than the " +
                std::to_string(smpp::kMaxPasswordLength) + " characters SMPP 3.4 allows");
    return Refused(ExitStatus::kFailure);
  }
  return {std::move(password), ExitStatus::kSuccess};
}

// The first line of what fd holds, without its line end (LF or CR LF), read through a buffer
// that is cleared afterwards; nothing on a read error (errno set).
std::optional<smpp::Secret> FirstLine(int fd) {
  // Two bytes beyond a Secret's capacity leave room for CR LF after the longest password it holds;
  // a longer line fills the buffer and ends the loop without a line end.
  std::array<char, smpp::Secret::kCapacity + 2> buffer{};
  std::size_t filled = 0;
  bool failed = false;
  // Stops at the first '\n', at end of input or when the buffer is full; bytes past the line that
  // arrive in the same read are dropped with the buffer.
  while (filled < buffer.size() && std::memchr(buffer.data(), '\n', filled) == nullptr) {
    const ssize_t got = read(fd, buffer.data() + filled, buffer.size() - filled);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      failed = true;
      break;
    }
    // Empty input ends here with filled at 0, giving an empty password that Checked accepts.
    if (got == 0) {
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  std::optional<smpp::Secret> line;
  if (!failed) {
    std::string_view text(buffer.data(), filled);
    text = text.substr(0, text.find('\n'));
    if (text.ends_with('\r')) {
      text.remove_suffix(1);
    }
    line.emplace(text);
  }
  smpp::ClearMemory(buffer.data(), buffer.size());
  return line;
}

PasswordReading FromFile(const std::string& path) {
  const logo::FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!fd.IsOpen()) {
    ReportFileError(path, std::string("couldn't read the password: ") + std::strerror(errno));
    return Refused(ExitStatus::kFailure);
  }
  struct stat status {};
  // fstat on the open descriptor checks the very file that will be read, whatever the path names
  // afterwards.
  if (fstat(fd.Get(), &status) != 0) {
    ReportFileError(path, std::string("couldn't read the password: ") + std::strerror(errno));
    return Refused(ExitStatus::kFailure);
  }
  if (!S_ISREG(status.st_mode)) {
    ReportFileError(path, "a password file must be a regular file");
    return Refused(ExitStatus::kFailure);
  }
  // Any group or other permission bit refuses the file: mode 0640 fails on group read, while 0600
  // passes.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ReportError(path + " can be read by other users: chmod 600 " + path);
    return Refused(ExitStatus::kFailure);
  }
  std::optional<smpp::Secret> line = FirstLine(fd.Get());
  if (!line) {
    ReportFileError(path, std::string("couldn't read the password: ") + std::strerror(errno));
    return Refused(ExitStatus::kFailure);
  }
  return Checked(std::move(*line), path);
}

PasswordReading FromStandardInput() {
  std::optional<smpp::Secret> line = FirstLine(STDIN_FILENO);
  if (!line) {
    ReportError(std::string("couldn't read the password from standard input: ") +
                std::strerror(errno));
    return Refused(ExitStatus::kFailure);
  }
  return Checked(std::move(*line), "standard input");
}

PasswordReading FromEnvironment() {
  const std::string name(kPasswordVariable);
  char* value = std::getenv(name.c_str());
  if (value == nullptr) {
    ReportError("send needs the SMSC's password: set " + name +
                " or give --password-file FILE (or - for standard input)");
    // kUsage, because the command line gave no source for the password, not because some text
    // would not do.
    return Refused(ExitStatus::kUsage);
  }
  smpp::Secret password{std::string_view(value)};
  // The variable's text lives in this process's memory (and /proc/PID/environ shows it):
  // overwritten, then removed, so that nothing started later inherits it.
  smpp::ClearMemory(value, std::strlen(value));
  unsetenv(name.c_str());
  return Checked(std::move(password), name);
}

}  // namespace

PasswordReading ReadSmscPassword(const std::optional<std::string>& password_file) {
  if (!password_file) {
    return FromEnvironment();
  }
  // "-" always means standard input, so a file named - has to be given as ./- instead.
  return *password_file == "-" ? FromStandardInput() : FromFile(*password_file);
}

}  // namespace cli
