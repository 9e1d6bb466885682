// Importing one picture file from the command line, by the rules and with the name that
// File > Open uses: the one place logoscope-cli reaches the import.
#pragma once

#include <string>
#include <string_view>

#include "cli/exit_status.h"
#include "logo/logo_store.h"

namespace cli {

// Imports the file at path to the end of store.collection (and into store.current_picture).
// False after telling why not (failure_sentences.h); store is then unchanged.
bool ImportPicture(const std::string& path, logo::LogoStore& store);

// The same for a command that takes DB INDEX or a picture file alone (show, sms, send) and
// was given one name: a backup database there means that INDEX was left out, which is told
// as a usage error, "PATH is a Logoferry backup database; name the picture too: logoscope-cli
// COMMAND PATH INDEX" (kUsage). kFailure after telling any other failure.
ExitStatus ImportPictureAlone(std::string_view command, const std::string& path,
                              logo::LogoStore& store);

}  // namespace cli
