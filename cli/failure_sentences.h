// What logoscope-cli says when one of the logic's operations failed: one sentence for each
// outcome, in the command line's own words, made from the value the operation returned (its
// result, the system's error number, the sizes). error_report.h writes it after the path.
#pragma once

#include <string>

#include "logo/backup_database.h"
#include "logo/database_inspection.h"
#include "logo/import_outcome.h"

namespace cli {

// The refusal of a command that would take the database past what it can hold.
inline constexpr std::string_view kTooManyPictures =
    "a Logoferry backup database holds at most 65,535 pictures, so nothing was saved";

std::string LoadFailureSentence(const logo::LoadOutcome& outcome);
std::string InspectionFailureSentence(const logo::InspectionOutcome& outcome);
// path: the file as the command line named it.
std::string ImportFailureSentence(const logo::ImportOutcome& outcome, const std::string& path);
// path: the database; backup_kept: whether DB.bak holds it as it was before the command.
std::string SaveFailureSentence(const logo::SaveOutcome& outcome, const std::string& path,
                                bool backup_kept);

}  // namespace cli
