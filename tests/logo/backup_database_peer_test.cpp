// The backup database against code we did not write: Debian's libpalm-perl (Palm::PDB with
// Palm::Raw), driven through tests/peers/palm_pdb.pl, writes databases that we load and reads
// the databases that we save.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "logo/backup_database.h"
#include "tests/logo/database_fixture.h"

namespace logo {
namespace {

namespace fs = std::filesystem;
using logo_test::Bytes;
using logo_test::MakeStoredRecord;
using logo_test::ReadFile;
using logo_test::RunCommand;
using logo_test::ShellQuote;
using logo_test::StoredFormsOf;
using logo_test::StoredRecord;
using logo_test::WriteFile;

// The script path is built from the LOGOSCOPE_TEST_SOURCE_DIR macro rather than the working
// directory.
const std::string kPeer = std::string(LOGOSCOPE_TEST_SOURCE_DIR) + "/peers/palm_pdb.pl";

// The header fields every database of these tests carries, as palm_pdb.pl takes them.
const std::string kHeaderOptions =
    "--name LogoferryDB --type Data --creator LgFr --attributes 0x0008 --version 3"
    " --ctime 3000000000 --mtime 3100000000 --baktime 3200000000 --modnum 17 --seed 0x00ABC000";
// This is what the dump prints for the header written with kHeaderOptions, in its own order: the
// seed in lower-case hex with eight digits, and type and creator after modnum.
const std::vector<std::string> kHeaderDump = {
    "name LogoferryDB", "attributes 0x0008",      "version 3", "ctime 3000000000",
    "mtime 3100000000", "baktime 3200000000",     "modnum 17", "type Data",
    "creator LgFr",     "uniqueIDseed 0x00abc000"};

// Two lower-case digits per byte, high nibble first, matching the dump's data field. For example,
// bytes 0x0A and 0xF3 give "0af3".
std::string Hex(const StoredRecord& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

class BackupDatabasePeer : public logo_test::DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    // -e 1 only loads both modules, so a non-zero status means one of them cannot be loaded.
    // stderr is discarded so that only the message below is shown.
    if (RunCommand("perl -MPalm::PDB -MPalm::Raw -e 1 2>/dev/null") != 0) {
      // A fatal failure in SetUp keeps googletest from running the test body.
      FAIL() << "Palm::PDB and Palm::Raw are missing: install Debian's libpalm-perl "
                "(scripts/setup does)";
    }
  }

  // Has Palm::PDB write the database with kHeaderOptions and these records.
  void PeerWritesDatabase(const std::vector<StoredRecord>& records) {
    std::string command = "perl " + ShellQuote(kPeer) + " write " +
                          ShellQuote(DatabasePath().string()) + " " + kHeaderOptions;
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Each record goes to its own file, and the paths are appended in record order. The tests
      // rely on the script keeping that order.
      const fs::path record_file = dir_ / ("record" + std::to_string(i));
      WriteFile(record_file, Bytes(records[i].begin(), records[i].end()));
      command += " " + ShellQuote(record_file.string());
    }
    // ASSERT_EQ returns only from this helper, not from the calling test.
    ASSERT_EQ(RunCommand(command), 0) << command;
  }

  // The database as Palm::PDB reads it, one line per field and per record.
  std::vector<std::string> PeerDump() {
    const fs::path out = dir_ / "dump.txt";
    const std::string command = "perl " + ShellQuote(kPeer) + " dump " +
                                ShellQuote(DatabasePath().string()) + " > " +
                                ShellQuote(out.string());
    // EXPECT_EQ is used because ASSERT cannot appear in a function that returns a value.
    EXPECT_EQ(RunCommand(command), 0) << command;
    const Bytes text = ReadFile(out);
    std::istringstream lines(std::string(text.begin(), text.end()));
    std::vector<std::string> dump;
    // getline drops each newline, so the lines compare directly with the expected strings.
    for (std::string line; std::getline(lines, line);) {
      dump.push_back(line);
    }
    return dump;
  }
};

TEST_F(BackupDatabasePeer, DatabaseWrittenByPalmPdbLoadsWithItsRecordsInOrder) {
  const std::vector<StoredRecord> records = {MakeStoredRecord("Operator", 1),
                                             MakeStoredRecord("Friends", 2),
                                             MakeStoredRecord("Operator", 3)};
  PeerWritesDatabase(records);
  ASSERT_TRUE(Load());
  // The order is checked along with the contents, including the repeated name Operator.
  EXPECT_EQ(StoredFormsOf(store_.collection), records);
  // One menu item is added per record in order, then one menu refresh and one repaint after all of
  // them.
  EXPECT_EQ(ui_.calls, (std::vector<std::string>{
                           "AddPictureMenuItem Operator", "AddPictureMenuItem Friends",
                           "AddPictureMenuItem Operator", "RefreshMenuBar", "RepaintPreview"}));
  // The first 12 header bytes are the 11-letter name and the NUL after it.
  EXPECT_EQ(std::string(state_.header.begin(), state_.header.begin() + 12),
            std::string("LogoferryDB\0", 12));
}

TEST_F(BackupDatabasePeer, DatabaseWeSaveIsReadByPalmPdbWithItsHeaderAndRecords) {
  const StoredRecord from_handheld = MakeStoredRecord("Operator", 1);
  PeerWritesDatabase({from_handheld});
  ASSERT_TRUE(Load());
  LogoBitmap picture;
  // Opposite corners are set, so a flipped or shifted picture would give different bytes.
  picture.SetPixel(0, 0);
  picture.SetPixel(13, 71);
  // The record is taken to its stored form and back, so the bytes compared below are exactly those
  // appended.
  const StoredRecord imported = LogoRecord::FromName("mylogo", picture).StoredForm();
  store_.collection.AppendRecord(LogoRecord::FromStoredForm(imported));
  ASSERT_TRUE(Save());

  std::vector<std::string> expected = kHeaderDump;
  // After our save, the header must read back as written, then the record the peer wrote byte for
  // byte, then the appended one.
  expected.insert(expected.end(),
                  {"records 2", "record 0 id 0x4004d2 attributes 0x00 data " + Hex(from_handheld),
                   "record 1 id 0x4004d3 attributes 0x00 data " + Hex(imported)});
  EXPECT_EQ(PeerDump(), expected);
}

}  // namespace
}  // namespace logo
