// Fuzzes the Nokia graphic file reader: every input is written to a file and imported.
//
// Besides crashes and sanitizer reports, it fails on a wrong reading: a file of fewer than
// three bytes or with another signature is refused with "No valid Pix file." and changes
// nothing; any other file imports, its pixel k (0 to 1,007) being dark exactly when the byte
// at header + k is present and is '1', with the name, the menu entry and the record that
// the import makes from the file name. The operator code read from the same file is the two
// little-endian numbers at bytes 6 to 9 of a NOL file that reaches them, and nothing otherwise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "logo/graphic_file.h"
#include "logo/logo_store.h"
#include "logo/messages.h"
#include "tests/support/recording_user_interface.h"

namespace {

using logo::LogoBitmap;

// The whole header, signature included; 0 when the input is no graphic file.
std::size_t HeaderSizeOf(std::span<const std::uint8_t> input) {
  if (input.size() < 3) {
    return 0;
  }
  const std::string_view signature(reinterpret_cast<const char*>(input.data()), 3);
  if (signature == "NOL") {
    return 20;
  }
  if (signature == "NGG" || signature == "NCG") {
    return 16;
  }
  return 0;
}

LogoBitmap ExpectedPicture(std::span<const std::uint8_t> input, std::size_t header_size) {
  LogoBitmap picture;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      const std::size_t at =
          header_size + static_cast<std::size_t>(row * logo::kPictureWidth + column);
      if (at < input.size() && input[at] == '1') {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::filesystem::path path = logo::fuzzing::ScratchFolder() / "fuzzed.logo.nol";
  logo::fuzzing::WriteBytes(path, input);

  logo::fuzzing::StoreBeforeImport before;
  logo::LogoStore& store = before.store;

  logo_test::RecordingUserInterface ui;
  const bool imported = logo::ImportGraphicFile(path.string(), store, ui);

  const std::optional<logo::NetworkCode> code = logo::ReadOperatorLogoCode(path.string());
  if (input.size() >= 10 && std::string_view(reinterpret_cast<const char*>(data), 3) == "NOL") {
    FUZZ_CHECK(code == (logo::NetworkCode{static_cast<std::uint16_t>(data[6] | data[7] << 8),
                                          static_cast<std::uint16_t>(data[8] | data[9] << 8)}));
  } else {
    FUZZ_CHECK(!code.has_value());
  }

  const std::size_t header_size = HeaderSizeOf(input);
  if (header_size == 0) {
    FUZZ_CHECK(!imported);
    FUZZ_CHECK(ui.calls == std::vector<std::string>{"ShowMessage " +
                                                    std::string(logo::messages::kNoValidPixFile)});
    FUZZ_CHECK(before.Unchanged());
    return 0;
  }
  const LogoBitmap expected = ExpectedPicture(input, header_size);
  FUZZ_CHECK(imported);
  FUZZ_CHECK(ui.calls == (std::vector<std::string>{"AddPictureMenuItem fuzzed", "RefreshMenuBar"}));
  FUZZ_CHECK(store.current_picture == expected);
  FUZZ_CHECK(store.collection.Count() == 2);
  FUZZ_CHECK(before.KeepsEarlierRecord());
  FUZZ_CHECK(store.collection.RecordAt(1)->Name() == "fuzzed");
  FUZZ_CHECK(store.collection.RecordAt(1)->picture == expected);
  return 0;
}
