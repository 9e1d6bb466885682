/*
 * Open gives each face its own FreeType library and hands that library to library_ before the face
 * is made, so an early return still frees it.
 */
#include "lettering/freetype_face.h"

namespace lettering {

std::optional<FreeTypeFace> FreeTypeFace::Open(const std::string& path) {
  FreeTypeFace opened;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    return std::nullopt;
  }
  opened.library_.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    return std::nullopt;
  }
  opened.face_.reset(face);
  return opened;
}

}  // namespace lettering
