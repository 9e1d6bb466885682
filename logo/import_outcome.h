// What importing one file came to, as a value: every import (a Nokia graphic file, a picture
// file) reports it, and each front end tells a failure in its own words. The window's words
// are ImportFailureText's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "logo/logo_bitmap.h"
#include "logo/user_interface.h"

namespace logo {

enum class ImportResult {
  kImported,
  // The open, or the fstat of what it opened, failed: error_number says why.
  kCouldNotOpen,
  // The path names a folder, a FIFO, a device or a socket.
  kNotRegularFile,
  // The system's read failed (error_number says why): never taken for a short file.
  kCouldNotRead,
  // No kind the import knows, or a file of a known kind that is damaged.
  kNotValid,
  // A picture whose size the size rules refuse (logo/picture_fit.h), or whose header
  // declares a side above the largest one decoded: width and height say it.
  kSizeRefused,
};

struct ImportOutcome {
  ImportResult result = ImportResult::kCouldNotOpen;
  // The system's errno for kCouldNotOpen and kCouldNotRead, 0 otherwise.
  int error_number = 0;
  // The picture's size for kSizeRefused.
  std::int64_t width = 0;
  std::int64_t height = 0;
  // What stands at the path for kNotRegularFile: its st_mode (S_ISDIR for a folder).
  mode_t file_mode = 0;
  // For kNotValid, what the file was recognised as by its first bytes ("a GIF picture", "a
  // JPEG picture", "an empty file"; text of static storage), empty when nothing: either a kind
  // the import reads, whose file is then damaged (damaged is true), or one it names but does
  // not read.
  std::string_view kind{};
  bool damaged = false;

  [[nodiscard]] bool Imported() const { return result == ImportResult::kImported; }
};

// A file read for the import: what came of it, and the picture when it was read.
struct PictureReading {
  ImportOutcome outcome;
  LogoBitmap picture;
};

// The window's text for the failed import of the file at path, single-byte text: "Couldn't
// open file.", "No valid Pix file." or the size message naming the file.
std::string ImportFailureText(const ImportOutcome& outcome, std::string_view path);

// Shows the window's text when the import failed; true when it succeeded.
bool TellImportOutcome(const ImportOutcome& outcome, std::string_view path, UserInterface& ui);

}  // namespace logo
