#include "images/import_picture_file.h"

#include "images/picture_file.h"
#include "logo/imported_picture.h"

namespace logo {

bool ImportPictureFile(const std::string& path, LogoStore& store, UserInterface& ui) {
  const PictureFileReading reading = ReadPictureFile(path);
  if (!reading.picture) {
    ui.ShowMessage(reading.failure);
    return false;
  }
  AddImportedPicture(path, *reading.picture, store, ui);
  return true;
}

}  // namespace logo
