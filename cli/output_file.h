// The rule for a file a command writes beside the database (export's files, sheet's PNG): one
// that is already there is replaced only when --force says so.
#pragma once

#include <string>

namespace cli {

// True when path may be written: nothing is there (not even a dangling symbolic link), or
// force is set. Otherwise false after telling "PATH: the file exists; --force replaces it".
bool MayReplace(const std::string& path, bool force);

}  // namespace cli
