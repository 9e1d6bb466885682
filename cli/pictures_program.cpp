#include "cli/pictures_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/error_report.h"

namespace cli {

ExitStatus RunPicturesProgram(char** argv) {
  std::error_code error;
  const std::filesystem::path own_program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    ReportError("couldn't find its own program file to run " + std::string(kPicturesProgramName) +
                " beside it: " + error.message());
    return ExitStatus::kFailure;
  }
  const std::filesystem::path folder = own_program.parent_path();
  const std::filesystem::path installed =
      (folder / LOGOSCOPE_PICTURES_PROGRAM_DIR / kPicturesProgramName).lexically_normal();
  ::execv(installed.c_str(), argv);
  int failure = errno;
  // Only a program that is not there is looked for in the other place; one that is there but
  // cannot run is told as such.
  if (failure == ENOENT) {
    const std::filesystem::path beside = folder / kPicturesProgramName;
    ::execv(beside.c_str(), argv);
    if (errno != ENOENT) {
      ReportFileError(beside.string(), std::string("couldn't run it: ") + std::strerror(errno));
      return ExitStatus::kFailure;
    }
  }
  ReportFileError(installed.string(), std::string("couldn't run it: ") + std::strerror(failure));
  return ExitStatus::kFailure;
}

}  // namespace cli
