// What a command says of a backup database whose structure loses something: the header's
// count and the records present disagree, the file ends inside a record, or bytes follow the
// last record. The load reads what is there and passes over the rest in silence, so a command
// that reads says what is odd and goes on, and one that writes refuses: its save would make
// the file whole without what is missing, and check could no longer tell. check reports the
// same findings in its own lines.
#pragma once

#include <optional>
#include <string>

#include "logo/database_inspection.h"

namespace cli {

// What is odd in found, as the clause of a sentence: "the header counts 43 pictures but 28 are
// present; the file may have been cut short", "the header counts 3 pictures but 2 are present,
// and the file ends 100 bytes into picture 2; the file may have been cut short", "5 bytes
// follow the last picture". Nothing when its count, its records and its end agree.
std::optional<std::string> DamageFound(const logo::DatabaseInspection& found);

// The warning of a command that reads the database at path: "DAMAGE (logoscope-cli check PATH
// says more)".
std::string DamageWarning(const std::string& damage, const std::string& path);

// The refusal of a command that would write it: "DAMAGE, so nothing was saved (logoscope-cli
// check PATH says more; --force saves all the same and keeps the file as it is in PATH.bak)".
std::string DamageRefusal(const std::string& damage, const std::string& path);

}  // namespace cli
