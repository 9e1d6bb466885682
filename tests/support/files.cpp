/*
 * Test helpers for files and processes. They read and write whole files as bytes and report
 * failures through Google Test, run shell commands and decode their exit status, quote paths for
 * those commands, and turn bytes into hex text for failure messages.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace logo_test {

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A fatal assertion returns only from this helper; the calling test keeps running with the
  // failure recorded.
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  WriteFile(path, BytesOf(text));
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  // When the file cannot be opened, the failure is recorded and the result is empty.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  // -1 covers both a shell that could not be started and a command ended by a signal.
  if (status == -1 || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

std::string ShellQuote(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      // Ends the quoted run, adds an escaped quote and starts a new run, so it's becomes
      // 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string HexOf(const Bytes& bytes, std::string_view before_each) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : bytes) {
    text += before_each;
    text += kDigits[byte >> 4];
    // For {0x0A, 0xFF} with before_each " ", the text is " 0A FF".
    text += kDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace logo_test
