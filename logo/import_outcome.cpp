/*
 * Turns an ImportOutcome into the window's message: ImportFailureText picks the text by result,
 * and TellImportOutcome shows it only when the import failed.
 */
#include "logo/import_outcome.h"

#include "logo/file_name.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace logo {

std::string ImportFailureText(const ImportOutcome& outcome, std::string_view path) {
  switch (outcome.result) {
    case ImportResult::kImported:
      break;
    case ImportResult::kCouldNotOpen:
    case ImportResult::kNotRegularFile:
    case ImportResult::kCouldNotRead:
      return std::string(messages::kCouldNotOpenFile);
    case ImportResult::kNotValid:
      return std::string(messages::kNoValidPixFile);
    case ImportResult::kSizeRefused:
      // Only the file name is shown, converted to Windows-1252 to match the single-byte message
      // text.
      return messages::PictureSizeRefused(Utf8ToWindows1252(FileNameOf(path)), outcome.width,
                                          outcome.height);
  }
  // kImported has no failure text and gets an empty string.
  return {};
}

bool TellImportOutcome(const ImportOutcome& outcome, std::string_view path, UserInterface& ui) {
  if (outcome.Imported()) {
    return true;
  }
  ui.ShowMessage(ImportFailureText(outcome, path));
  return false;
}

}  // namespace logo
