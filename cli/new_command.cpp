// new DB: writes an empty backup database, so that pictures can be collected without a
// handheld: the header of logo/logoferry_header.h dated now, no records (80 bytes). A file
// already at DB, whatever it is, is never replaced.
#include <chrono>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "logo/database_layout.h"
#include "logo/logo_collection.h"
#include "logo/logoferry_header.h"
#include "logo/replacing_file_writer.h"

namespace cli {
namespace {

class NewCommand : public Command {
 public:
  explicit NewCommand(CLI::App& subcommand) {
    subcommand.add_option("DB", path_, "The backup database to make (LogoferryDB.PDB)")->required();
  }

  ExitStatus Run() override {
    const std::uint32_t now = logo::PalmDate(std::chrono::system_clock::now());
    const logo::DatabaseHeader header =
        logo::LogoferryHeader({.created = now, .modified = now, .last_backup = 0}, 0);
    const logo::CreateFileOutcome created =
        logo::CreateFileWhole(path_, logo::EncodeDatabase(header, logo::LogoCollection()));
    switch (created.result) {
      case logo::CreateFileResult::kCreated:
        return ExitStatus::kSuccess;
      case logo::CreateFileResult::kExists:
        ReportError(path_ + " exists, so nothing was written");
        return ExitStatus::kFailure;
      case logo::CreateFileResult::kCouldNotCreate:
        ReportError(CallFailureSentence(path_, "create", created.error_number) +
                    ", so nothing was written");
        return ExitStatus::kFailure;
      case logo::CreateFileResult::kCouldNotWrite:
        ReportError(CallFailureSentence(path_, "write", created.error_number) +
                    ", so nothing was written");
        return ExitStatus::kFailure;
    }
    return ExitStatus::kFailure;
  }

 private:
  std::string path_;
};

}  // namespace

const CommandEntry kNewCommand{"new",
                               "Write an empty backup database, to start one without a handheld.",
                               CommandNeeds::kDatabaseOnly, Declare<NewCommand>};

}  // namespace cli
