// What every successful import does with its picture, whatever the file's kind, so that a
// picture file and a Nokia graphic file are treated exactly alike.
#pragma once

#include <string>

#include "logo/logo_bitmap.h"
#include "logo/logo_store.h"
#include "logo/user_interface.h"

namespace logo {

// Makes picture the current picture, then adds a picture-menu entry and refreshes the menu
// bar, then appends a record, both under the name made from path (PictureNameFromPath).
void AddImportedPicture(const std::string& path, const LogoBitmap& picture, LogoStore& store,
                        UserInterface& ui);

}  // namespace logo
