// logoscope-cli: the backup database LogoferryDB.PDB from the command line. A line whose
// command needs no picture library (command_table.h) runs here; every other line runs in
// logoscope-cli-pictures (pictures_program.h), which links the picture layer on Qt Gui.
// Loading Qt Gui and the 40-odd libraries it brings takes most of the time a list of even a
// large database needs, so the database commands do without it.
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/pictures_program.h"

int main(int argc, char** argv) {
  if (argc > 1 && cli::RunsCommand(argv[1])) {
    return cli::RunCommandLine(argc, argv, cli::CommandTable());
  }
  return static_cast<int>(cli::RunPicturesProgram(argv));
}
