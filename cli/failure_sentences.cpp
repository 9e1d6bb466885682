/*
 * Turns the outcomes of load, inspection, import and save into the sentences the command line
 * prints, each either the path, a colon and a clause, or a sentence beginning with the path.
 * Shared helpers keep the wording alike: CallFailureSentence for a failed system call with its
 * errno text, NotAFileSentence for a file's mode, and TooShortForADatabase for both load and
 * inspection. Each outcome function returns an empty string for its success result, which breaks
 * out of the switch to the final return.
 */
#include "cli/failure_sentences.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "images/formats/picture_formats.h"
#include "logo/database_layout.h"

namespace cli {
namespace {

std::string WithPath(const std::string& path, std::string_view sentence) {
  return path + ": " + std::string(sentence);
}

// strerror gives the platform's text for the number.
std::string Reason(int error_number) {
  return std::strerror(error_number);
}

// The formats read, for a file of none of them.
std::string FormatsRead() {
  return "logoscope-cli reads " + std::string(images::kFormatsReadInWords) + " files";
}

std::string TooShortForADatabase(const std::string& path) {
  return path + " is not a Logoferry backup database: it is shorter than the " +
         std::to_string(logo::kDatabasePrefixBytes) + " bytes of a database's header";
}

}  // namespace

// path as a word of a shell's command line: as it is when it holds nothing a shell reads
// otherwise, else in single quotes.
std::string ShellWord(const std::string& path) {
  // An empty path is never plain, so it comes out as ''.
  const bool plain = !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-.,/+:@%=").find(c) != std::string_view::npos;
  });
  if (plain && path.front() != '-') {
    return path;
  }
  std::string word = "'";
  for (const char c : path) {
    // Inside single quotes nothing is special but the quote itself, which closes the quotes, adds
    // an escaped quote and reopens them: it's.pdb becomes 'it'\''s.pdb'.
    word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return word + "'";
}

std::string NotAFileSentence(mode_t file_mode) {
  if (S_ISDIR(file_mode)) {
    return "it is a folder, not a file";
  }
  if (S_ISFIFO(file_mode)) {
    return "it is a named pipe, not a file";
  }
  if (S_ISSOCK(file_mode)) {
    return "it is a socket, not a file";
  }
  if (S_ISCHR(file_mode) || S_ISBLK(file_mode)) {
    return "it is a device, not a file";
  }
  return "it is not a regular file";
}

std::string CallFailureSentence(const std::string& path, std::string_view verb, int error_number) {
  if (error_number == EISDIR) {
    // EISDIR is told like a folder found by its mode, passing S_IFDIR, so both wordings agree.
    return WithPath(path, NotAFileSentence(S_IFDIR));
  }
  std::string sentence = "cannot " + std::string(verb) + " it";
  // With error number zero there is no reason to add.
  if (error_number != 0) {
    sentence += ": " + Reason(error_number);
  }
  return WithPath(path, sentence);
}

std::string LoadFailureSentence(const logo::LoadOutcome& outcome, const std::string& path) {
  switch (outcome.result) {
    case logo::LoadResult::kLoaded:
      break;
    case logo::LoadResult::kCouldNotOpen:
    case logo::LoadResult::kCouldNotRead:
      // Opening and reading failures share one sentence; only the error number tells them apart.
      return CallFailureSentence(path, "read", outcome.error_number);
    case logo::LoadResult::kNotRegularFile:
      return WithPath(path, NotAFileSentence(outcome.file_mode));
    case logo::LoadResult::kTooShort:
      return TooShortForADatabase(path);
    case logo::LoadResult::kTooLarge:
      return WithPath(path, "its pictures do not fit into the memory at hand, so it was not read");
  }
  return {};
}

std::string InspectionFailureSentence(const logo::InspectionOutcome& outcome,
                                      const std::string& path) {
  switch (outcome.result) {
    case logo::InspectionResult::kInspected:
      break;
    case logo::InspectionResult::kCouldNotOpen:
    case logo::InspectionResult::kCouldNotRead:
      return CallFailureSentence(path, "read", outcome.error_number);
    case logo::InspectionResult::kNotRegularFile:
      return WithPath(path, NotAFileSentence(outcome.file_mode));
    case logo::InspectionResult::kTooShort:
      return TooShortForADatabase(path);
  }
  return {};
}

std::string ImportFailureSentence(const logo::ImportOutcome& outcome, const std::string& path) {
  switch (outcome.result) {
    case logo::ImportResult::kImported:
      break;
    case logo::ImportResult::kCouldNotOpen:
    case logo::ImportResult::kCouldNotRead:
      return CallFailureSentence(path, "read", outcome.error_number);
    case logo::ImportResult::kNotRegularFile:
      return WithPath(path, NotAFileSentence(outcome.file_mode));
    case logo::ImportResult::kNotValid:
      // An empty kind means no known format was recognised; damaged means the format was
      // recognised but its content could not be read; otherwise it is a recognised format this
      // program does not read.
      if (outcome.kind.empty()) {
        return path + " is not a picture file; " + FormatsRead();
      }
      if (outcome.damaged) {
        return path + " looks like " + std::string(outcome.kind) +
               " but cannot be read as one: it is damaged or cut short";
      }
      return path + " is " + std::string(outcome.kind) + "; " + FormatsRead();
    case logo::ImportResult::kSizeRefused:
      // Example: "a.png is 84 x 48 pixels; a Logoferry picture is 72 x 14".
      return path + " is " + std::to_string(outcome.width) + " x " +
             std::to_string(outcome.height) + " pixels; a Logoferry picture is 72 x 14";
  }
  return {};
}

std::string MissingIndexSentence(std::string_view command, const std::string& path) {
  return path + " is a Logoferry backup database; name the picture too: logoscope-cli " +
         std::string(command) + " " + ShellWord(path) + " INDEX";
}

// The window's texts name LogoferryDB.PDB whatever the file is called, take two sentences,
// and after a write that could not be undone point to the pictures the window still holds,
// which a command that has ended does not.
std::string SaveFailureSentence(const logo::SaveOutcome& outcome, const std::string& path,
                                bool backup_kept) {
  switch (outcome.result) {
    case logo::SaveResult::kSaved:
      break;
    case logo::SaveResult::kTooManyPictures:
      return WithPath(path, kTooManyPictures);
    case logo::SaveResult::kChangedSinceRead:
      return WithPath(path,
                      "another program changed the database after logoscope-cli read it, so "
                      "nothing was saved");
    case logo::SaveResult::kCouldNotCreate:
      // Create and write failures differ in what they say of the file: after a failed create
      // nothing was saved, after a failed write the database is left as it was.
      return CallFailureSentence(path, "write", outcome.error_number) + ", so nothing was saved";
    case logo::SaveResult::kCouldNotWrite:
      return CallFailureSentence(path, "write", outcome.error_number) +
             ", so it was left as it was";
    case logo::SaveResult::kBusy:
      return WithPath(path, "another program is changing the database, so nothing was saved");
    case logo::SaveResult::kStoppedBeforeWriting:
      return WithPath(path, "nothing was saved");
    case logo::SaveResult::kDamaged: {
      // With a backup this reads "db.pdb: cannot write it completely: <reason>, so it may be
      // damaged; db.pdb.bak holds it as it was before the command"; without an error number the
      // reason part is left out.
      std::string sentence = WithPath(path, "cannot write it completely");
      if (outcome.error_number != 0) {
        sentence += ": " + Reason(outcome.error_number);
      }
      sentence += ", so it may be damaged";
      if (backup_kept) {
        sentence += "; " + path + ".bak holds it as it was before the command";
      }
      return sentence;
    }
  }
  return {};
}

}  // namespace cli
