// The phone numbers send delivers to: each --to, then each line of --to-file FILE (or of
// standard input for "-"), in that order, each number once. A number is an optional "+" and
// up to 20 digits (SMPP 3.4's address); in a file, blanks around it and empty lines are let
// be. A bad --to is a usage error (status 2), a bad line of a file a failure (status 1), each
// told with the number and where it came from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "smpp/smpp_address.h"

namespace cli {

struct Recipient {
  std::string number;  // as written
  smpp::SmppAddress address;
};

struct RecipientsReading {
  std::vector<Recipient> recipients;
  ExitStatus failure = ExitStatus::kSuccess;  // not kSuccess after the failure was told
};

RecipientsReading ReadRecipients(const std::vector<std::string>& to,
                                 const std::optional<std::string>& to_file);

}  // namespace cli
