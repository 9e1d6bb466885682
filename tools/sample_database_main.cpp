// logoscope-sample-database OUT.PDB: writes a backup database holding the sample pictures,
// so that Logoscope can be tried without a handheld. Exit status 0 when the file was
// written, 1 when it was not (the reason is on standard error), 2 for a wrong command line.
// --help tells how to use it; a file whose name begins with "-" is given after "--", so
// that a mistyped option never becomes a file of that name.
#include <iostream>
#include <string_view>

#include "logo/backup_database.h"
#include "logo/logo_store.h"
#include "tools/sample_database_header.h"
#include "tools/sample_pictures.h"
#include "tools/stderr_user_interface.h"

namespace {
constexpr const char* kProgramName = "logoscope-sample-database";
}

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  if (argc == 2 && (first == "--help" || first == "-h")) {
    std::cout << "usage: " << kProgramName
              << " [--] OUT.PDB\n"
                 "Writes a Logoferry backup database holding a handful of sample pictures to\n"
                 "OUT.PDB, so that Logoscope can be tried without a handheld.\n";
    return 0;
  }
  const bool after_dashes = argc == 3 && first == "--";
  if (argc == 2 && first.starts_with('-')) {
    std::cerr << kProgramName << ": '" << first
              << "' is not an option (--help tells the usage); a file whose name begins with "
                 "'-' is given after '--'.\n";
    return 2;
  }
  if (argc != 2 && !after_dashes) {
    std::cerr << "usage: " << kProgramName << " [--] OUT.PDB\n";
    return 2;
  }
  const char* out = after_dashes ? argv[2] : argv[1];

  logo::LogoStore store;
  for (const tools::SamplePicture& sample : tools::SamplePictures()) {
    store.collection.AppendRecord(sample.name, sample.picture);
  }
  logo::DatabaseState state;
  state.path = out;
  state.header = tools::SampleDatabaseHeader();

  // A failed save has told the reason through the user interface already.
  tools::StderrUserInterface ui(kProgramName);
  if (!logo::SaveDatabase(state, store, ui)) {
    return 1;
  }
  std::cerr << kProgramName << ": wrote " << store.collection.Count() << " pictures to "
            << state.path << '\n';
  return 0;
}
