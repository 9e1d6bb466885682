// The SMSC's password for send, which never comes on the command line (where every user of
// the machine can read it in the process list): from the environment variable
// LOGOSCOPE_SMSC_PASSWORD, or from the first line of a file (--password-file FILE) that only
// its owner can read, as ssh takes a private key, or from the first line of standard input
// (--password-file -), as a password manager pipes it. The line end is not part of it.
//
// The password is read into a Secret (smpp/secret.h) and every other copy this program made
// of it is cleared: the buffer it was read through, and the environment variable's text,
// which is then removed from the environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/exit_status.h"
#include "smpp/secret.h"

namespace cli {

inline constexpr std::string_view kPasswordVariable = "LOGOSCOPE_SMSC_PASSWORD";

struct PasswordReading {
  std::optional<smpp::Secret> password;  // nothing after the failure was told
  ExitStatus failure = ExitStatus::kSuccess;
};

// password_file: the value of --password-file, or nothing to take the environment's. A
// password missing, longer than SMPP's 8 characters, or a file refused is told here
// (status 2 for what the command line lacks, 1 for a file or text that will not do).
PasswordReading ReadSmscPassword(const std::optional<std::string>& password_file);

}  // namespace cli
