// check DB: reads the database as the load does and reports what it finds, in plain lines:
// the header's database name, type and creator, the record count in the header against the
// records present, and everything odd the load passes over in silence. Status 0 when nothing
// is odd, 1 otherwise (or when the load refuses the file).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/database_arguments.h"
#include "cli/error_report.h"
#include "logo/database_layout.h"
#include "logo/messages.h"
#include "logo/single_byte_text.h"

namespace cli {
namespace {

// Where the Palm OS header keeps what check reports.
constexpr std::size_t kHeaderNameBytes = 32;
constexpr std::size_t kTypeOffset = 60;
constexpr std::size_t kCreatorOffset = 64;

// Four bytes as text, each byte outside printable ASCII as \xNN.
std::string FourCharacters(const logo::DatabaseHeader& header, std::size_t offset) {
  std::string text;
  for (std::size_t i = offset; i < offset + 4; ++i) {
    const std::uint8_t byte = header[i];
    if (byte >= 0x20 && byte < 0x7F) {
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

struct CountAndSize {
  std::uint16_t count = 0;
  std::uintmax_t size = 0;
};

std::optional<CountAndSize> ReadCountAndSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    return std::nullopt;
  }
  CountAndSize facts;
  facts.size = static_cast<std::uintmax_t>(file.tellg());
  std::array<char, logo::kDatabasePrefixBytes> prefix{};
  if (!file.seekg(0) || !file.read(prefix.data(), prefix.size())) {
    return std::nullopt;
  }
  std::array<std::uint8_t, logo::kDatabasePrefixBytes> bytes{};
  std::copy(prefix.begin(), prefix.end(), bytes.begin());
  facts.count = logo::StoredRecordCount(bytes);
  return facts;
}

class CheckCommand : public Command {
 public:
  explicit CheckCommand(CLI::App& subcommand) { AddDatabaseArgument(subcommand, path_); }

  ExitStatus Run() override {
    CliUserInterface ui;
    LoadedDatabase database;
    if (!LoadNamedDatabase(path_, logo::DatabaseUse::kOnlyToRead, database, ui)) {
      return ExitStatus::kFailure;
    }
    // The load keeps neither the count nor the size; both are read again from the file.
    const std::optional<CountAndSize> facts = ReadCountAndSize(path_);
    if (!facts) {
      ReportFileError(path_, logo::messages::kCouldNotReadDatabase);
      return ExitStatus::kFailure;
    }
    const std::uint16_t count = facts->count;
    const std::uintmax_t size = facts->size;
    const logo::DatabaseHeader& header = database.state.header;
    const auto present = static_cast<std::size_t>(database.store.collection.Count());

    const auto name_end = std::find(header.begin(), header.begin() + kHeaderNameBytes, 0);
    std::string report;
    report += "name: " + logo::Windows1252ToUtf8(std::string(header.begin(), name_end)) + '\n';
    report += "type: " + FourCharacters(header, kTypeOffset) + '\n';
    report += "creator: " + FourCharacters(header, kCreatorOffset) + '\n';
    report += "records in the header: " + std::to_string(count) + '\n';
    report += "records present: " + std::to_string(present) + '\n';

    int odd = 0;
    const auto note = [&](const std::string& line) {
      report += line + '\n';
      ++odd;
    };
    if (count != present) {
      note("the header's count differs from the records present");
    }
    const std::size_t records_offset = logo::RecordsOffset(count);
    if (size < records_offset) {
      note("the record list reaches past the end of the file");
    } else if (const std::uintmax_t partial = (size - records_offset) % logo::kRecordBytes;
               partial != 0) {
      note("a partial record of " + std::to_string(partial) + " bytes at the end is not read");
    }
    // The load makes every record with zeros after its name, so the name fields are read
    // from the file itself to see what follows a terminator there.
    std::ifstream file(path_, std::ios::binary);
    for (std::size_t index = 0; index < present; ++index) {
      std::array<char, logo::kNameFieldBytes> field{};
      file.seekg(static_cast<std::streamoff>(records_offset + logo::kRecordBytes * index));
      if (!file.read(field.data(), field.size())) {
        ReportFileError(path_, logo::messages::kCouldNotReadDatabase);
        return ExitStatus::kFailure;
      }
      const auto terminator = std::find(field.begin(), field.end(), '\0');
      if (terminator == field.end()) {
        note("record " + std::to_string(index) + ": the name has no terminator");
      } else if (std::any_of(terminator, field.end(), [](char byte) { return byte != '\0'; })) {
        note("record " + std::to_string(index) + ": bytes follow the name's terminator");
      }
    }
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
