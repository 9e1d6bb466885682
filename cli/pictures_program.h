// logoscope-cli-pictures: the whole command line, every command of command_table.h, as a
// program of its own beside logoscope-cli. logoscope-cli runs the commands that need no
// picture library itself and hands every other line, --help and --version among them,
// to this program by running it in its own place with the same arguments, so the user sees
// one program whose every answer is the whole command line's.
//
// It is looked for where `cmake --install` puts it, LOGOSCOPE_PICTURES_PROGRAM_DIR relative
// to the folder that holds the running logoscope-cli (symbolic links followed), then in that
// folder itself, where the build puts both programs.
#pragma once

#include <string_view>

#include "cli/exit_status.h"

namespace cli {

inline constexpr std::string_view kPicturesProgramName = "logoscope-cli-pictures";

// Replaces this process by logoscope-cli-pictures, with argv as its arguments. Returns only
// when that failed, after telling the user why.
ExitStatus RunPicturesProgram(char** argv);

}  // namespace cli
