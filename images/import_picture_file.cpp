#include "images/import_picture_file.h"

#include "images/picture_file.h"
#include "logo/imported_picture.h"

namespace images {

bool ImportPictureFile(const std::string& path, logo::LogoStore& store, logo::UserInterface& ui) {
  const PictureFileReading reading = ReadPictureFile(path);
  if (!reading.picture) {
    ui.ShowMessage(reading.failure);
    return false;
  }
  logo::AddImportedPicture(path, *reading.picture, store, ui);
  return true;
}

}  // namespace images
