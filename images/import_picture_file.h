// The one import entry point of the program and of logoscope-cli: File > Open, the files
// named on the command line and the files dropped on the main window all come here.
#pragma once

#include <string>

#include "logo/import_outcome.h"
#include "logo/logo_store.h"
#include "logo/user_interface.h"

namespace images {

// Reads the file at path (a Nokia graphic file or a picture file, decided by its content;
// see picture_file.h) and on success imports it exactly as ImportGraphicFile imports a Nokia
// file: the picture becomes store.current_picture, then a picture-menu entry is added and the
// menu bar refreshed, then a record is appended, both under the name made from the path.
// Returns what happened and tells nothing: on failure store and menu are unchanged, and the
// caller tells why (the window with logo::TellImportOutcome, once).
logo::ImportOutcome ImportPictureFile(const std::string& path, logo::LogoStore& store,
                                      logo::UserInterface& ui);

}  // namespace images
