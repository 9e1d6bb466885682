// The file names export --all gives the pictures of a collection: each picture's name,
// decoded to UTF-8 and made safe for a file system, then the extension.
//
// Safe: '/', '\', the characters Windows and FAT refuse (: * ? " < > |) and control
// characters become '_', and so does a leading '.', so that no name is hidden, "." or "..",
// and a leading '-', so that no name is taken for an option by the program it is given to.
// Unique, compared regardless of ASCII case (a memory card's file system folds case): a
// name that several pictures share gets "-INDEX" on each, an empty name is the index alone,
// and a name still taken gets "-INDEX" until it is free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logo/logo_collection.h"

namespace cli {

std::vector<std::string> ExportFileNames(const logo::LogoCollection& collection,
                                         std::string_view extension);

}  // namespace cli
