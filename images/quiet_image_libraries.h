// QuietImageLibraries: while one lives, what Qt and the image libraries under it say on their
// own never reaches standard error: Qt's messages (its readers' warnings) are dropped, and,
// where the caller knows a library writes to standard error itself (libpng's "libpng error:
// IHDR: CRC error", written with fprintf), standard error stands on /dev/null.
//
// A reader's complaint is about the file being read, which its caller reports as its own
// outcome, once and in its own words: a refused picture is one line, and a picture read
// despite a damaged ancillary chunk is silent. Both Qt's handler and the standard error
// descriptor are the process's, so each is put back when this ends; the picture layer runs
// on one thread, and nothing else is written while a picture is decoded. When /dev/null
// cannot be opened, standard error is left as it is.
#pragma once

#include <QtGlobal>

namespace images {

class QuietImageLibraries {
 public:
  // quiet_standard_error: whether standard error is to stand on /dev/null too.
  explicit QuietImageLibraries(bool quiet_standard_error);
  ~QuietImageLibraries();
  QuietImageLibraries(const QuietImageLibraries&) = delete;
  QuietImageLibraries& operator=(const QuietImageLibraries&) = delete;

 private:
  QtMessageHandler previous_handler_;
  int saved_standard_error_ = -1;  // standard error as it was, while /dev/null stands in
};

}  // namespace images
