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
#include "cli/failure_sentences.h"
#include "cli/json_text.h"
#include "cli/progress_line.h"
#include "cli/terminal_text.h"
#include "logo/database_inspection.h"
#include "logo/single_byte_text.h"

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
  explicit CheckCommand(CLI::App& subcommand) {
    AddDatabaseArgument(subcommand, db_);
    subcommand.add_flag("--json", json_,
                        "One JSON object of every figure and finding, by name (see the manual)");
  }

  ExitStatus Run() override {
    logo::DatabaseLock lock;
    if (!LockToRead(db_, lock)) {
      return ExitStatus::kFailure;
    }
    logo::InspectionOutcome outcome;
    {
      ProgressLine progress("checking the database", 0);
      outcome = logo::InspectDatabase(db_.path,
                                      [&progress](std::size_t records_read, std::size_t records) {
                                        progress.Update(records_read, records);
                                      });
    }
    lock.Release();
    // A picture file, or one too short to hold a header, has nothing to report; a list past
    // the end and a name field without a zero byte are reported below, as check is there to
    // tell them.
    if (outcome.result == logo::InspectionResult::kTooShort || PictureKindOf(outcome)) {
      ReportError(*NotADatabaseRefusal(db_, outcome));
      return ExitStatus::kFailure;
    }
    if (outcome.result != logo::InspectionResult::kInspected) {
      ReportError(InspectionFailureSentence(outcome, db_.path));
      return ExitStatus::kFailure;
    }
    const logo::DatabaseInspection& found = outcome.inspection;
    if (json_) {
      return Json(found);
    }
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
  // The same figures and findings, the header's fields decoded from Windows-1252 with their
  // exact characters.
  static ExitStatus Json(const logo::DatabaseInspection& found) {
    const logo::DatabaseHeader& header = found.header;
    const auto field = [&](std::size_t offset, std::size_t length) {
      const auto begin = header.begin() + static_cast<std::ptrdiff_t>(offset);
      return logo::Windows1252ToUtf8(
          std::string(begin, begin + static_cast<std::ptrdiff_t>(length)));
    };
    const auto name_end = std::find(header.begin(), header.begin() + logo::kHeaderNameBytes, 0);
    nlohmann::json odd_names = nlohmann::json::array();
    for (const logo::OddName& name : found.odd_names) {
      odd_names.push_back({{"record", name.record},
                           {"oddity", name.oddity == logo::NameFieldOddity::kNoTerminator
                                          ? "no terminator"
                                          : "bytes after the terminator"}});
    }
    int odd = 0;
    OddThings(found, odd);
    const nlohmann::json report = {
        {"name", field(0, static_cast<std::size_t>(name_end - header.begin()))},
        {"type", field(logo::kHeaderTypeOffset, logo::kHeaderFourCharacterBytes)},
        {"creator", field(logo::kHeaderCreatorOffset, logo::kHeaderFourCharacterBytes)},
        {"records_in_header", found.stored_count},
        {"records_present", found.records_present},
        {"count_differs", found.CountDiffers()},
        {"record_list_past_end", found.record_list_past_end},
        {"partial_record_bytes", found.partial_record_bytes},
        {"odd_names", odd_names},
        {"odd", odd},
    };
    const std::string text = JsonText(report);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return odd == 0 ? ExitStatus::kSuccess : ExitStatus::kFailure;
  }

  DatabaseArgument db_;
  bool json_ = false;
};

}  // namespace

const CommandEntry kCheckCommand{"check",
                                 "Report what the load finds in a database, odd things included.",
                                 CommandNeeds::kDatabaseOnly, Declare<CheckCommand>};

}  // namespace cli
