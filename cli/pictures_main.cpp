// logoscope-cli-pictures: every command of logoscope-cli (command_table.h), for the lines
// logoscope-cli hands over (pictures_program.h).
#include "cli/command_line.h"
#include "cli/command_table.h"

int main(int argc, char** argv) {
  return cli::RunCommandLine(argc, argv, cli::CommandTable());
}
