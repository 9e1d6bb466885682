#include "cli/picture_import.h"

#include "cli/error_report.h"
#include "images/import_picture_file.h"

namespace cli {

bool ImportPicture(const std::string& path, logo::LogoStore& store, CliUserInterface& ui) {
  if (!images::ImportPictureFile(path, store, ui)) {
    ReportFileError(path, ui.TakeMessage());
    return false;
  }
  return true;
}

}  // namespace cli
