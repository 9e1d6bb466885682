#include "logo/imported_picture.h"

#include "logo/graphic_file.h"

namespace logo {

void AddImportedPicture(const std::string& path, const LogoBitmap& picture, LogoStore& store,
                        UserInterface& ui) {
  store.current_picture = picture;
  const std::string name = PictureNameFromPath(path);
  // The menu entry first, then the record: both land at the same position, so entry i keeps
  // naming record i.
  ui.AddPictureMenuItem(name);
  ui.RefreshMenuBar();
  store.collection.AppendRecord(name, store.current_picture);
}

}  // namespace logo
