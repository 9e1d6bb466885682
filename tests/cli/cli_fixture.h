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
#include "tests/cli/cli_run.h"
#include "tests/logo/database_fixture.h"
#include "tests/support/test_pictures.h"

namespace cli_test {

// Asymmetric both ways, so a mirrored, flipped, inverted or shifted picture shows.
bool PatternIsDark(int row, int column);
logo::LogoBitmap PatternPicture();
// The picture as show draws it: 14 lines of 72, '#' dark, '.' background.
using logo_test::DrawingOf;

std::string Repeated(const std::string& text, int times);

logo_test::StoredRecord StoredRecordOf(std::string_view name, const logo::LogoBitmap& picture);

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
