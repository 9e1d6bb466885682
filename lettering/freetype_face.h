// FreeTypeFace: one font file opened through FreeType, with the library instance it belongs
// to; both are released together. Each face has its own instance, so faces used by different
// parts of the program never share FreeType state.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <optional>
#include <string>

namespace lettering {

class FreeTypeFace {
 public:
  // The face in the file at path (its first face), or nothing when FreeType cannot read it:
  // no such file, or a file that holds no font.
  static std::optional<FreeTypeFace> Open(const std::string& path);

  [[nodiscard]] FT_Face Face() const { return face_.get(); }

 private:
  struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  };
  struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };

  FreeTypeFace() = default;

  // Declared first so that it is released last, after the face made from it.
  std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library_;
  std::unique_ptr<FT_FaceRec_, FaceDeleter> face_;
};

}  // namespace lettering
