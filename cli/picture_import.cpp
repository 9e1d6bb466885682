#include "cli/picture_import.h"

#include "cli/cli_user_interface.h"
#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "images/import_picture_file.h"

namespace cli {

bool ImportPicture(const std::string& path, logo::LogoStore& store) {
  CliUserInterface ui;
  const logo::ImportOutcome outcome = images::ImportPictureFile(path, store, ui);
  if (!outcome.Imported()) {
    ReportFileError(path, ImportFailureSentence(outcome, path));
    return false;
  }
  return true;
}

}  // namespace cli
