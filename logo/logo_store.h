// LogoStore: every picture the program holds during one run, that is the collection of
// named pictures and CurrentPicture, the one picture the preview draws.
//
// The program keeps exactly one store for the whole run (the shell owns it); the logic
// takes it by reference so that each test can start from a fresh, empty store.
#pragma once

#include <cstdint>

#include "logo/logo_bitmap.h"
#include "logo/logo_collection.h"

namespace logo {

struct LogoStore {
  LogoCollection collection;
  LogoBitmap current_picture;  // blank at start

  // Copies record index's picture into current_picture and returns true; when there is no
  // such record nothing changes and it returns false.
  bool SelectRecord(std::int64_t index);
};

}  // namespace logo
