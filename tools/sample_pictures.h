// The pictures of the sample backup database, drawn in code so that the project needs no
// picture files of anyone else's.
#pragma once

#include <string>
#include <vector>

#include "logo/logo_bitmap.h"

namespace tools {

struct SamplePicture {
  std::string name;
  logo::LogoBitmap picture;
};

// The sample pictures in database order; the first is the one shown after the load.
std::vector<SamplePicture> SamplePictures();

}  // namespace tools
