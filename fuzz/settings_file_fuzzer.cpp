// Fuzzes the settings file reader: every input becomes Logoscope.ini in the working
// directory, and the database's location is asked for.
//
// Besides crashes and sanitizer reports, it fails on a wrong reading: the path is the file's
// first line, every byte of it as it stands, without the line feed that ends it and without
// one carriage return before that; nothing is shown, no dialog opens, and the settings file
// stays exactly as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "logo/database_location.h"
#include "tests/support/recording_user_interface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const logo::fuzzing::InScratchFolder in_scratch_folder;
  logo::fuzzing::WriteBytes(logo::kSettingsFileName, input);

  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string expected = text.substr(0, text.find('\n'));
  if (!expected.empty() && expected.back() == '\r') {
    expected.pop_back();
  }

  logo_test::RecordingUserInterface ui;
  const std::optional<std::string> path = logo::LocateDatabase(ui);
  FUZZ_CHECK(path.has_value());
  FUZZ_CHECK(*path == expected);
  FUZZ_CHECK(ui.calls.empty());
  FUZZ_CHECK(logo::fuzzing::ReadBytes(logo::kSettingsFileName) ==
             logo::fuzzing::Bytes(input.begin(), input.end()));
  return 0;
}
