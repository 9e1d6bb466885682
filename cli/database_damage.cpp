/*
 * Builds the damage clause from three numbers of the inspection: the records its header counts,
 * the records present and the bytes of a partial record. It then wraps that clause into a read's
 * warning or a write's refusal, each pointing to check.
 */
#include "cli/database_damage.h"

#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "cli/progress_line.h"

namespace cli {
namespace {

std::string BytesText(std::size_t count) {
  return CountText(count) + (count == 1 ? " byte" : " bytes");
}

std::string CheckSaysMore(const std::string& path) {
  return std::string(kProgramName) + " check " + ShellWord(path) + " says more";
}

}  // namespace

std::optional<std::string> DamageFound(const logo::DatabaseInspection& found) {
  const std::size_t counted = found.stored_count;
  const std::size_t present = found.records_present;
  const std::size_t partial = found.partial_record_bytes;
  if (counted == present && partial == 0) {
    return std::nullopt;
  }
  std::string damage;
  // A count that differs in either direction is told, so a header counting fewer records than are
  // present is reported too.
  if (counted != present) {
    damage = "the header counts " + PicturesText(counted) + " but " + CountText(present) +
             (present == 1 ? " is" : " are") + " present";
  }
  if (partial != 0) {
    if (!damage.empty()) {
      damage += ", and ";
    }
    // Fewer records than counted: the bytes are the start of the next one. Otherwise they
    // follow what the count holds.
    if (present < counted) {
      damage += "the file ends " + BytesText(partial) + " into picture " + std::to_string(present);
    } else {
      damage += BytesText(partial) + (partial == 1 ? " follows" : " follow") +
                (present == 0 ? " the record list" : " the last picture");
    }
  }
  // Only a shortfall of records adds the cut-short note; extra records or trailing bytes alone do
  // not.
  if (present < counted) {
    damage += "; the file may have been cut short";
  }
  return damage;
}

std::string DamageWarning(const std::string& damage, const std::string& path) {
  return damage + " (" + CheckSaysMore(path) + ")";
}

std::string DamageRefusal(const std::string& damage, const std::string& path) {
  return damage + ", so nothing was saved (" + CheckSaysMore(path) +
         "; --force saves all the same and keeps the file as it is in " + path + ".bak)";
}

}  // namespace cli
