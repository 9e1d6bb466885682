// CapturedStandardError: what the code under test writes to std::cerr, kept as text while
// it lives, for tests of the command line's messages run in the test's own process.
#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace logo_test {

class CapturedStandardError {
 public:
  CapturedStandardError() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedStandardError() { std::cerr.rdbuf(old_); }
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;

  [[nodiscard]] std::string Text() const { return text_.str(); }
  // Forgets what was captured so far.
  void Clear() { text_.str({}); }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

}  // namespace logo_test
