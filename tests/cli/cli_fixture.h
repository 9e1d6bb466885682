// A scratch folder with a small backup database in it, for tests that run logoscope-cli.
//
// The database is built byte by byte (tests/logo/database_fixture.h), never by the program's
// own writer: three pictures, "Blank" (all background), "Dark" (all dark) and "Caf\xE9"
// (Windows-1252 for "Café") holding the test pattern.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "logo/logo_bitmap.h"
#include "logo/picture_drawing.h"
#include "tests/cli/cli_run.h"
#include "tests/logo/database_fixture.h"
#include "tests/support/test_pictures.h"

namespace cli_test {

// Asymmetric both ways, so a mirrored, flipped, inverted or shifted picture shows.
bool PatternIsDark(int row, int column);
logo::LogoBitmap PatternPicture();
// The picture as show draws it: 14 lines of 72, '#' dark, '.' background.
using logo::PictureDrawing;

std::string Repeated(const std::string& text, int times);

logo_test::StoredRecord StoredRecordOf(std::string_view name, const logo::LogoBitmap& picture);

// Writes a database at path with Palm::PDB (tests/peers/palm_pdb.pl write): these records in
// order, each first written to a file in folder, under a header of the handheld's names and
// dates; false when the peer failed.
bool WriteWithPalmPdb(const std::filesystem::path& path,
                      const std::vector<logo_test::StoredRecord>& records,
                      const std::filesystem::path& folder);
// Palm::PDB's reading (tests/peers/palm_pdb.pl dump) of the database at path, as text lines,
// written through the file out; a failure of the peer fails the test.
std::vector<std::string> PalmPdbDump(const std::filesystem::path& path,
                                     const std::filesystem::path& out);
// A dump's header lines but the record count and the seed of unique IDs, which a command that
// writes may change.
std::vector<std::string> HeaderOfDump(const std::vector<std::string>& dump);
// The data of each record of a dump, in order, in hexadecimal.
std::vector<std::string> RecordDataOfDump(const std::vector<std::string>& dump);
// A record's bytes as a dump prints them.
std::string Hex(const logo_test::StoredRecord& bytes);

class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  // Arguments with every "{DB}" replaced by the database's path and "{DIR}" by the folder's.
  [[nodiscard]] std::vector<std::string> Expand(const std::vector<std::string>& arguments) const;
  CliResult Run(const std::vector<std::string>& arguments) const {
    return RunCli(Expand(arguments));
  }

  [[nodiscard]] std::filesystem::path DatabasePath() const { return dir_ / "LogoferryDB.PDB"; }

  logo_test::ScratchFolder dir_;
  logo_test::Bytes db_bytes_;
};

}  // namespace cli_test
