// Importing one picture file from the command line, by the rules and with the name that
// File > Open uses: the one place logoscope-cli reaches the import.
#pragma once

#include <string>

#include "logo/logo_store.h"

namespace cli {

// Imports the file at path to the end of store.collection (and into store.current_picture).
// False after telling "logoscope-cli: PATH: <the window's reason>"; store is then unchanged.
bool ImportPicture(const std::string& path, logo::LogoStore& store);

}  // namespace cli
