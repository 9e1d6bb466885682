// The statuses logoscope-cli ends with: 0 when the command did what it was asked, 1 when it
// failed or refused (and said why), 2 when the command line itself was wrong.
#pragma once

namespace cli {

enum class ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

// The status of a step that has told its own failure.
inline ExitStatus StatusOf(bool succeeded) {
  return succeeded ? ExitStatus::kSuccess : ExitStatus::kFailure;
}

}  // namespace cli
