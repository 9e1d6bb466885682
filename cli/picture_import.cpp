/*
 * Runs the shared picture import with a command-line user interface and turns a failed outcome
 * into a message. The two entry points differ only in how a lone database is reported and in the
 * status they give.
 */
#include "cli/picture_import.h"

#include "cli/cli_user_interface.h"
#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "images/formats/unread_file_kind.h"
#include "images/import_picture_file.h"

namespace cli {
namespace {

logo::ImportOutcome Import(const std::string& path, logo::LogoStore& store) {
  // A new CliUserInterface is made for each import and lives only for the call.
  CliUserInterface ui;
  return images::ImportPictureFile(path, store, ui);
}

}  // namespace

bool ImportPicture(const std::string& path, logo::LogoStore& store) {
  const logo::ImportOutcome outcome = Import(path, store);
  if (!outcome.Imported()) {
    ReportError(ImportFailureSentence(outcome, path));
    return false;
  }
  return true;
}

ExitStatus ImportPictureAlone(std::string_view command, const std::string& path,
                              logo::LogoStore& store) {
  const logo::ImportOutcome outcome = Import(path, store);
  if (outcome.Imported()) {
    return ExitStatus::kSuccess;
  }
  // A file recognised as a Logoferry database, but not valid as a picture, means the index was
  // left out. That is a usage error rather than a failure.
  if (outcome.result == logo::ImportResult::kNotValid &&
      outcome.kind == images::kLogoferryDatabase.name) {
    ReportError(MissingIndexSentence(command, path));
    return ExitStatus::kUsage;
  }
  ReportError(ImportFailureSentence(outcome, path));
  return ExitStatus::kFailure;
}

}  // namespace cli
