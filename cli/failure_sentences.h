// What logoscope-cli says when one of the logic's operations failed: one message for each
// outcome, in the command line's own words, made from the value the operation returned (its
// result, the system's error number, what stands at the path, the sizes). Each names the path
// as the command line gave it, what was being done, and the system's reason when a call
// failed: "mylogos.pdb: cannot read it: No such file or directory". ReportError writes it
// after the program's name.
#pragma once

#include <string>
#include <string_view>

#include "logo/backup_database.h"
#include "logo/database_inspection.h"
#include "logo/import_outcome.h"

namespace cli {

// The refusal of a command that would take the database past what it can hold.
inline constexpr std::string_view kTooManyPictures =
    "a Logoferry backup database holds at most 65,535 pictures, so nothing was saved";

// path: the database, the picture file, as the command line named it.
std::string LoadFailureSentence(const logo::LoadOutcome& outcome, const std::string& path);
std::string InspectionFailureSentence(const logo::InspectionOutcome& outcome,
                                      const std::string& path);
std::string ImportFailureSentence(const logo::ImportOutcome& outcome, const std::string& path);
// backup_kept: whether PATH.bak holds the database as it was before the command.
std::string SaveFailureSentence(const logo::SaveOutcome& outcome, const std::string& path,
                                bool backup_kept);

// For a command that takes DB INDEX or a picture file alone, given a database alone: "PATH
// is a Logoferry backup database; name the picture too: logoscope-cli COMMAND PATH INDEX",
// PATH in quotes there when a shell would read it otherwise.
std::string MissingIndexSentence(std::string_view command, const std::string& path);

// path as a word of a shell's command line, for a command a sentence shows: as it is when it
// holds nothing a shell reads otherwise, else in single quotes.
std::string ShellWord(const std::string& path);

// "PATH: cannot VERB it: <the system's reason>", or "PATH: it is a folder, not a file" when
// the reason is EISDIR; without a reason (0) "PATH: cannot VERB it". For the files a command
// writes beside the database, told with the same words.
std::string CallFailureSentence(const std::string& path, std::string_view verb, int error_number);

// "it is a folder, not a file" and the like, for what stands at a path in a file's place
// (file_mode: its st_mode).
std::string NotAFileSentence(mode_t file_mode);

}  // namespace cli
