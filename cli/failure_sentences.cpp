#include "cli/failure_sentences.h"

#include "logo/file_name.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace cli {

namespace messages = logo::messages;

std::string LoadFailureSentence(const logo::LoadOutcome& outcome) {
  switch (outcome.result) {
    case logo::LoadResult::kTooShort:
      return std::string(messages::kDatabaseTooShort);
    case logo::LoadResult::kTooLarge:
      return std::string(messages::kDatabaseTooLarge);
    case logo::LoadResult::kLoaded:
    case logo::LoadResult::kCouldNotOpen:
    case logo::LoadResult::kNotRegularFile:
    case logo::LoadResult::kCouldNotRead:
      break;
  }
  return std::string(messages::kCouldNotReadDatabase);
}

std::string InspectionFailureSentence(const logo::InspectionOutcome& outcome) {
  return std::string(outcome.result == logo::InspectionResult::kTooShort
                         ? messages::kDatabaseTooShort
                         : messages::kCouldNotReadDatabase);
}

std::string ImportFailureSentence(const logo::ImportOutcome& outcome, const std::string& path) {
  switch (outcome.result) {
    case logo::ImportResult::kImported:
    case logo::ImportResult::kCouldNotOpen:
    case logo::ImportResult::kNotRegularFile:
    case logo::ImportResult::kCouldNotRead:
      break;
    case logo::ImportResult::kNotValid:
      return std::string(messages::kNoValidPixFile);
    case logo::ImportResult::kSizeRefused:
      // The file's name as the picture would carry it, characters without a single-byte form
      // shown as '?'.
      return messages::PictureSizeRefused(
          logo::Windows1252ToUtf8(logo::Utf8ToWindows1252(logo::FileNameOf(path))), outcome.width,
          outcome.height);
  }
  return std::string(messages::kCouldNotOpenFile);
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
      return std::string(kTooManyPictures);
    case logo::SaveResult::kChangedSinceRead:
      return "another program changed the database after logoscope-cli read it, so nothing was "
             "saved";
    case logo::SaveResult::kCouldNotCreate:
      return "couldn't open the database for writing, so nothing was saved";
    case logo::SaveResult::kCouldNotWrite:
      return "couldn't write the database, so it was left as it was";
    case logo::SaveResult::kBusy:
      return "another program is changing the database, so nothing was saved";
    case logo::SaveResult::kDamaged:
      return backup_kept ? "couldn't write the database completely, so it may be damaged; " + path +
                               ".bak holds it as it was before the command"
                         : "couldn't write the database completely, so it may be damaged";
  }
  return {};
}

}  // namespace cli
