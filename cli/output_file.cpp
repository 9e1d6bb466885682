/*
 * Refuses to write over anything already at a path, unless forced.
 */
#include "cli/output_file.h"

#include <filesystem>
#include <system_error>

#include "cli/error_report.h"

namespace cli {

bool MayReplace(const std::string& path, bool force) {
  std::error_code error;
  // symlink_status does not follow a link, so a dangling link counts as something there.
  const bool exists =
      std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
  if (!force && exists) {
    ReportFileError(path, "the file exists; --force replaces it");
    return false;
  }
  return true;
}

}  // namespace cli
