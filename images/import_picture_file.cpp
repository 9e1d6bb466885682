/*
 * Reads a picture file and, only when the reading reports an import, adds the picture to the store
 * and the interface; the reading's outcome is returned either way.
 */
#include "images/import_picture_file.h"

#include "images/picture_file.h"
#include "logo/imported_picture.h"

namespace images {

logo::ImportOutcome ImportPictureFile(const std::string& path, logo::LogoStore& store,
                                      logo::UserInterface& ui) {
  const logo::PictureReading reading = ReadPictureFile(path);
  if (reading.outcome.Imported()) {
    logo::AddImportedPicture(path, reading.picture, store, ui);
  }
  return reading.outcome;
}

}  // namespace images
