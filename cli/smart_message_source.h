// The picture whose Smart Messaging messages a command prints or sends (sms, send): DB INDEX,
// a picture of the backup database, or FILE alone, any picture file the import reads, whose
// own operator code (a .nol file's) counts when --network is not given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/database_arguments.h"
#include "cli/exit_status.h"
#include "cli/smart_message_options.h"
#include "logo/short_message.h"

namespace cli {

class SmartMessageSource {
 public:
  // Declares the positional DB|FILE and the optional INDEX on command.
  void Declare(CLI::App& command);

  // Where an operator logo's code may come from, for SmartMessageOptions::Check.
  [[nodiscard]] NetworkCodeSource CodeSource() const;

  // Reads the picture and gives the messages that carry it under options, turned as
  // --invert says, after saying on standard error when it is mostly dark. Nothing after
  // telling why: the picture could not be read (failure set to kFailure), a database was
  // named without INDEX, or its messages cannot be made (kUsage).
  [[nodiscard]] std::optional<std::vector<logo::ShortMessage>> Messages(
      const SmartMessageOptions& options, ExitStatus& failure) const;

 private:
  std::string command_;
  DatabaseArgument db_;
  PictureIndex index_;
  CLI::Option* index_option_ = nullptr;
};

}  // namespace cli
