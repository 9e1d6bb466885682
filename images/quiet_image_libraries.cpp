/*
 * While an object lives, Qt's messages go to a handler that drops them. When asked, standard error
 * also points at /dev/null, with a duplicate of the old descriptor kept. The destructor puts back
 * standard error first and then the previous handler.
 */
#include "images/quiet_image_libraries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace images {
namespace {

void DropMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                 const QString& /*message*/) {}

}  // namespace

QuietImageLibraries::QuietImageLibraries(bool quiet_standard_error)
    : previous_handler_(qInstallMessageHandler(DropMessage)) {
  if (!quiet_standard_error) {
    return;
  }
  // Output already buffered is flushed first, so it still reaches the real standard error and not
  // /dev/null.
  std::fflush(stderr);
  saved_standard_error_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_standard_error_ < 0) {
    return;
  }
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  // When either step fails, the duplicate is closed and set to -1, so the destructor leaves
  // standard error alone.
  if (null < 0 || ::dup2(null, STDERR_FILENO) < 0) {
    if (null >= 0) {
      ::close(null);
    }
    ::close(saved_standard_error_);
    saved_standard_error_ = -1;
    return;
  }
  ::close(null);
}

QuietImageLibraries::~QuietImageLibraries() {
  if (saved_standard_error_ >= 0) {
    std::fflush(stderr);
    ::dup2(saved_standard_error_, STDERR_FILENO);
    ::close(saved_standard_error_);
  }
  qInstallMessageHandler(previous_handler_);
}

}  // namespace images
