/*
 * Builds the pieces the command tests share: a 72 by 14 test pattern and its picture, stored
 * records made of a name and a picture, and the writing and dumping of a database by Palm::PDB
 * through tests/peers/palm_pdb.pl. CliFixture::SetUp writes the three-picture database and keeps
 * its bytes in db_bytes_, which tests compare the file against after a command. Expand puts the
 * database's and the scratch folder's paths in place of {DB} and {DIR} before Run passes the
 * arguments on. PalmPdbDump's lines feed HeaderOfDump and RecordDataOfDump, and Hex writes a
 * record in the form of a dump's data lines.
 */
#include "tests/cli/cli_fixture.h"

#include <algorithm>

namespace cli_test {

using logo_test::Bytes;

bool PatternIsDark(int row, int column) {
  // Dark left of a staircase that moves one column right every two rows, on one falling line, and
  // on diagonals 11 columns apart. At row 13: columns 0 to 5 (13 / 2 = 6), column 32 (71 - 39),
  // and columns 0, 11, 22 and on ((column + 26) % 11 == 4).
  return column < row / 2 || column == 71 - 3 * row || (column + 2 * row) % 11 == 4;
}

logo::LogoBitmap PatternPicture() {
  return logo_test::PictureWhere(PatternIsDark);
}

logo_test::StoredRecord StoredRecordOf(std::string_view name, const logo::LogoBitmap& picture) {
  // The record starts all zero, so a short name is followed by zero bytes; the picture's bytes
  // begin at kNameFieldBytes, whatever the name's length.
  logo_test::StoredRecord stored{};
  // The name's bytes go in unconverted, so callers pass Windows-1252 bytes such as "Caf\xE9".
  std::copy(name.begin(), name.end(), stored.begin());
  std::copy(picture.bytes.begin(), picture.bytes.end(), stored.begin() + logo::kNameFieldBytes);
  return stored;
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

bool WriteWithPalmPdb(const std::filesystem::path& path,
                      const std::vector<logo_test::StoredRecord>& records,
                      const std::filesystem::path& folder) {
  // The header's names, version, dates and modification number are fixed here for every call.
  std::string command = "perl " +
                        logo_test::ShellQuote(LOGOSCOPE_TEST_SOURCE_DIR "/peers/palm_pdb.pl") +
                        " write " + logo_test::ShellQuote(path.string()) +
                        " --name LogoferryDB --type Logo --creator LgFy --version 1"
                        " --ctime 3000000000 --mtime 3100000000 --modnum 7";
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Each record goes to its own file recordN in folder, replacing one of that name from an
    // earlier call.
    const std::filesystem::path file = folder / ("record" + std::to_string(i));
    logo_test::WriteFile(file, Bytes(records[i].begin(), records[i].end()));
    command += " " + logo_test::ShellQuote(file.string());
  }
  return logo_test::RunCommand(command) == 0;
}

std::vector<std::string> PalmPdbDump(const std::filesystem::path& path,
                                     const std::filesystem::path& out) {
  // EXPECT rather than ASSERT: the test goes on and the output file is read even when the peer
  // failed.
  EXPECT_EQ(logo_test::RunCommand(
                "perl " + logo_test::ShellQuote(LOGOSCOPE_TEST_SOURCE_DIR "/peers/palm_pdb.pl") +
                " dump " + logo_test::ShellQuote(path.string()) + " >" +
                logo_test::ShellQuote(out.string())),
            0)
      << "Palm::PDB could not read the database";
  std::vector<std::string> lines;
  const std::string text = TextOf(logo_test::ReadFile(out));
  // Only lines ending in '\n' are kept; text after the last newline is dropped.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::vector<std::string> HeaderOfDump(const std::vector<std::string>& dump) {
  std::vector<std::string> header;
  for (const std::string& line : dump) {
    // "record" also matches the "records N" count line, so the count goes along with the record
    // lines and the seed.
    if (!line.starts_with("record") && !line.starts_with("uniqueIDseed")) {
      header.push_back(line);
    }
  }
  return header;
}

std::vector<std::string> RecordDataOfDump(const std::vector<std::string>& dump) {
  std::vector<std::string> data;
  for (const std::string& line : dump) {
    if (const std::size_t at = line.find(" data ");
        line.starts_with("record ") && at != std::string::npos) {
      data.push_back(line.substr(at + 6));
    }
  }
  return data;
}

std::string Hex(const logo_test::StoredRecord& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : bytes) {
    // High nibble first, in lower case, two digits a byte: 0xE9 gives "e9".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

void CliFixture::SetUp() {
  logo::LogoBitmap dark;
  // Every byte 0xFF, the picture "Dark".
  dark.bytes.fill(0xFF);
  db_bytes_ = logo_test::DatabaseFile(
      logo_test::SampleHeader(), 3,
      {StoredRecordOf("Blank", logo::LogoBitmap{}), StoredRecordOf("Dark", dark),
       StoredRecordOf("Caf\xE9", PatternPicture())});
  logo_test::WriteFile(DatabasePath(), db_bytes_);
}

std::vector<std::string> CliFixture::Expand(const std::vector<std::string>& arguments) const {
  std::vector<std::string> expanded;
  for (std::string argument : arguments) {
    for (const auto& [placeholder, value] :
         {std::pair<std::string, std::string>{"{DB}", DatabasePath().string()},
          {"{DIR}", dir_.Path().string()}}) {
      for (std::size_t at = argument.find(placeholder); at != std::string::npos;
           at = argument.find(placeholder, at + value.size())) {
        // The search goes on after the inserted value, so a path holding the placeholder is not
        // expanded again.
        argument.replace(at, placeholder.size(), value);
      }
    }
    expanded.push_back(argument);
  }
  return expanded;
}

}  // namespace cli_test
