/*
 * Turns the --to numbers and the lines of a --to-file into one list of recipients, with each
 * number once, in the order it first appears. Every number goes through Refusal, which parses it
 * and bounds its length, and only accepted numbers reach Collector, which drops repeats. ReadLines
 * feeds the lines of a file or of standard input to that same path. ReadRecipients stops at the
 * first bad number, and it reports an empty result as a failure of its own.
 */
#include "cli/send_recipients.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <set>
#include <tuple>

#include "cli/error_report.h"
#include "cli/failure_sentences.h"
#include "smpp/smpp_limits.h"

namespace cli {
namespace {

// Why number will not do, or nothing when it will (address then set).
std::optional<std::string> Refusal(const std::string& number, smpp::SmppAddress& address) {
  const std::optional<smpp::SmppAddress> parsed = smpp::PhoneNumberAddress(number);
  if (!parsed) {
    return "'" + number + "' is not a phone number (digits, with + before an international one)";
  }
  // The length is measured on the parsed address, not on the number as written.
  if (parsed->address.size() > smpp::kMaxAddressLength) {
    return "'" + number + "' has more than the " + std::to_string(smpp::kMaxAddressLength) +
           " digits SMPP 3.4 allows";
  }
  // The caller's address is written only on success; after a refusal it is left as it was.
  address = *parsed;
  return std::nullopt;
}

// Strips spaces, tabs and carriage returns from both ends, so a CRLF file reads cleanly; text that
// is all blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  // For "  12 ", first is 2 and the last non-blank is 3, so this gives substr(2, 2), which is
  // "12".
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

class Collector {
 public:
  void Add(const std::string& number, const smpp::SmppAddress& address) {
    // Only ton and address decide a repeat; the first spelling of the number is the one kept.
    if (seen_.insert(address).second) {
      reading_.recipients.push_back({number, address});
    }
  }
  // Moves the reading out, so it is called once, after the last Add.
  RecipientsReading Take() { return std::move(reading_); }

 private:
  struct AddressOrder {
    bool operator()(const smpp::SmppAddress& a, const smpp::SmppAddress& b) const {
      return std::tie(a.ton, a.address) < std::tie(b.ton, b.address);
    }
  };
  RecipientsReading reading_;
  std::set<smpp::SmppAddress, AddressOrder> seen_;
};

bool ReadLines(std::istream& in, const std::string& name, Collector& collector) {
  std::string line;
  // Counts blank lines too, so the line number in an error matches the file.
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    // Copied out because the view points into line, which the next getline overwrites.
    const std::string text(Trimmed(line));
    if (text.empty()) {
      continue;
    }
    smpp::SmppAddress address;
    if (const std::optional<std::string> refusal = Refusal(text, address)) {
      ReportError(name + ", line " + std::to_string(number) + ": " + *refusal);
      return false;
    }
    collector.Add(text, address);
  }
  // An end of file or a failed getline is the normal end of the loop; only bad() means the read
  // itself failed.
  if (in.bad()) {
    ReportError(CallFailureSentence(name, "read", errno));
    return false;
  }
  return true;
}

}  // namespace

RecipientsReading ReadRecipients(const std::vector<std::string>& to,
                                 const std::optional<std::string>& to_file) {
  Collector collector;
  for (const std::string& number : to) {
    smpp::SmppAddress address;
    if (const std::optional<std::string> refusal = Refusal(number, address)) {
      ReportError("--to: " + *refusal);
      // The first bad --to ends the reading with no recipients, and any file is never opened.
      return {{}, ExitStatus::kUsage};
    }
    collector.Add(number, address);
  }
  if (to_file) {
    bool read = false;
    if (*to_file == "-") {
      read = ReadLines(std::cin, "standard input", collector);
    } else {
      std::ifstream file(*to_file);
      if (!file) {
        // The stream's open leaves the system's reason in errno.
        ReportError(CallFailureSentence(*to_file, "read", errno));
        return {{}, ExitStatus::kFailure};
      }
      read = ReadLines(file, *to_file, collector);
    }
    if (!read) {
      return {{}, ExitStatus::kFailure};
    }
  }
  RecipientsReading reading = collector.Take();
  // This is empty only when no --to was given and the file had no numbers, since any accepted --to
  // leaves at least one recipient.
  if (reading.recipients.empty()) {
    ReportError(to_file ? *to_file + " holds no phone number"
                        : "send needs a number to send to: --to NUMBER or --to-file FILE");
    reading.failure = to_file ? ExitStatus::kFailure : ExitStatus::kUsage;
  }
  return reading;
}

}  // namespace cli
