// logoscope-sample-database OUT.PDB: writes a backup database holding the sample pictures,
// so that Logoscope can be tried without a handheld. Exit status 0 when the file was
// written, 1 when it was not (the reason is on standard error), 2 for a wrong command line.
#include <iostream>

#include "logo/backup_database.h"
#include "logo/logo_store.h"
#include "tools/sample_database_header.h"
#include "tools/sample_pictures.h"
#include "tools/stderr_user_interface.h"

namespace {
constexpr const char* kProgramName = "logoscope-sample-database";
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << kProgramName << " OUT.PDB\n";
    return 2;
  }

  logo::LogoStore store;
  for (const tools::SamplePicture& sample : tools::SamplePictures()) {
    store.collection.AppendRecord(sample.name, sample.picture);
  }
  logo::DatabaseState state;
  state.path = argv[1];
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
