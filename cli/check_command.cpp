// check DB: reads the database's structure (logo/database_inspection.h) and reports what it
// finds, in plain lines: the header's database name, type and creator, the record count in
// the header against the records present, and everything odd the load passes over in
// silence. Status 0 when nothing is odd, 1 otherwise (or when the file cannot be read).
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/error_report.h"
#include "cli/terminal_text.h"
#include "logo/database_inspection.h"
#include "logo/messages.h"

namespace cli {
namespace {

// Four bytes as text, each byte outside printable ASCII as \xNN and a backslash as \\, as
// TerminalText writes them.
std::string FourCharacters(const logo::DatabaseHeader& header, std::size_t offset) {
  std::string text;
  for (std::size_t i = offset; i < offset + logo::kHeaderFourCharacterBytes; ++i) {
    const std::uint8_t byte = header[i];
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      text += static_cast<char>(byte);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
  }
  return text;
}

// The report's lines after the header's, and how many things are odd.
std::string OddThings(const logo::DatabaseInspection& found, int& odd) {
  std::string lines;
  const auto note = [&](const std::string& line) {
    lines += line + '\n';
    ++odd;
  };
  if (found.CountDiffers()) {
    note("the header's count differs from the records present");
  }
  if (found.record_list_past_end) {
    note("the record list reaches past the end of the file");
  } else if (found.partial_record_bytes != 0) {
    note("a partial record of " + std::to_string(found.partial_record_bytes) +
         " bytes at the end is not read");
  }
  for (const logo::OddName& name : found.odd_names) {
    note("record " + std::to_string(name.record) +
         (name.oddity == logo::NameFieldOddity::kNoTerminator
              ? ": the name has no terminator"
              : ": bytes follow the name's terminator"));
  }
  return lines;
}

class CheckCommand : public Command {
 public:
  explicit CheckCommand(CLI::App& subcommand) { AddDatabaseArgument(subcommand, path_); }

  ExitStatus Run() override {
    const logo::InspectionOutcome outcome = logo::InspectDatabase(path_);
    if (outcome.result != logo::InspectionResult::kInspected) {
      ReportFileError(path_, outcome.result == logo::InspectionResult::kTooShort
                                 ? logo::messages::kDatabaseTooShort
                                 : logo::messages::kCouldNotReadDatabase);
      return ExitStatus::kFailure;
    }
    const logo::DatabaseInspection& found = outcome.inspection;
    const logo::DatabaseHeader& header = found.header;
    const auto name_end = std::find(header.begin(), header.begin() + logo::kHeaderNameBytes, 0);
    std::string report;
    report += "name: " + TerminalName(std::string(header.begin(), name_end)) + '\n';
    report += "type: " + FourCharacters(header, logo::kHeaderTypeOffset) + '\n';
    report += "creator: " + FourCharacters(header, logo::kHeaderCreatorOffset) + '\n';
    report += "records in the header: " + std::to_string(found.stored_count) + '\n';
    report += "records present: " + std::to_string(found.records_present) + '\n';
    int odd = 0;
    report += OddThings(found, odd);
    report += odd == 0 ? "nothing odd\n"
                       : std::to_string(odd) + (odd == 1 ? " thing" : " things") + " odd\n";
    std::fwrite(report.data(), 1, report.size(), stdout);
    return odd == 0 ? ExitStatus::kSuccess : ExitStatus::kFailure;
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<Command> DeclareCheck(CLI::App& subcommand) {
  return std::make_unique<CheckCommand>(subcommand);
}

}  // namespace cli
