// The file name of a path: the part after its last '/', the folder left out. A path ending in
// '/' has an empty file name; one without '/' is all file name.
#pragma once

#include <cstddef>
#include <string_view>

namespace logo {

constexpr std::string_view FileNameOf(std::string_view path) {
  const std::size_t last_slash = path.rfind('/');
  return last_slash == std::string_view::npos ? path : path.substr(last_slash + 1);
}

}  // namespace logo
