// Fuzzes the picture-file import: every input is written to a file and imported through the
// one entry point, which decides its kind and decodes it (Qt's readers for PNG, GIF, BMP,
// PBM/PGM/PPM and XBM; our own for the Nokia files, NLM, OTB and WBMP).
//
// Besides crashes and sanitizer reports, it fails on a wrong outcome. The lower-level reading
// and the import agree, and so does RecognisedPictureKind, from the first bytes alone: a file
// it names no kind is refused with "No valid Pix file.". A refused file is told once, with
// "No valid Pix file." or the size message naming the file and a size other than 72 x 14, and
// changes nothing. An imported file gets the menu entry, the menu-bar refresh and the record
// the import makes from the file name, with the picture the reading gave; a Nokia file gets
// exactly the picture the Nokia reader gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "images/formats/picture_format.h"
#include "images/formats/picture_formats.h"
#include "images/import_picture_file.h"
#include "images/picture_file.h"
#include "logo/graphic_file.h"
#include "logo/logo_store.h"
#include "logo/messages.h"
#include "tests/support/recording_user_interface.h"

namespace {

using logo::LogoBitmap;

constexpr std::string_view kSizeMessageStart = "fuzzed.picture is ";
constexpr std::string_view kSizeMessageEnd = " pixels; a Logoferry picture is 72 x 14.";

bool IsSizeMessage(const std::string& text) {
  return text.starts_with(kSizeMessageStart) && text.ends_with(kSizeMessageEnd) &&
         text.find(" x ") != std::string::npos &&
         text != logo::messages::PictureSizeRefused("fuzzed.picture", 72, 14);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::filesystem::path path = logo::fuzzing::ScratchFolder() / "fuzzed.picture";
  logo::fuzzing::WriteBytes(path, input);

  const logo::PictureReading reading = images::ReadPictureFile(path.string());
  // The kind named without reading is the kind the import read by, from the first bytes alone.
  const std::optional<images::FileKind> kind = images::RecognisedPictureKind(input, size);
  FUZZ_CHECK(images::RecognisedPictureKind(input.first(std::min(size, images::kRecognitionBytes)),
                                           size) == kind);
  FUZZ_CHECK(kind.has_value() || reading.outcome.result == logo::ImportResult::kNotValid);

  logo::fuzzing::StoreBeforeImport before;
  logo::LogoStore& store = before.store;

  logo_test::RecordingUserInterface ui;
  const logo::ImportOutcome outcome = images::ImportPictureFile(path.string(), store, ui);
  const bool imported = logo::TellImportOutcome(outcome, path.string(), ui);
  FUZZ_CHECK(outcome.result == reading.outcome.result);

  if (!imported) {
    const std::string failure = logo::ImportFailureText(reading.outcome, path.string());
    FUZZ_CHECK(
        reading.outcome.result == logo::ImportResult::kNotValid ||
        (reading.outcome.result == logo::ImportResult::kSizeRefused && IsSizeMessage(failure)));
    FUZZ_CHECK(ui.calls == std::vector<std::string>{"ShowMessage " + failure});
    FUZZ_CHECK(before.Unchanged());
    FUZZ_CHECK(!logo::HasNokiaSignature(input));
    return 0;
  }
  FUZZ_CHECK(ui.calls == (std::vector<std::string>{"AddPictureMenuItem fuzzed", "RefreshMenuBar"}));
  FUZZ_CHECK(store.current_picture == reading.picture);
  FUZZ_CHECK(store.collection.Count() == 2);
  FUZZ_CHECK(before.KeepsEarlierRecord());
  FUZZ_CHECK(store.collection.RecordAt(1)->Name() == "fuzzed");
  FUZZ_CHECK(store.collection.RecordAt(1)->picture == reading.picture);
  if (logo::HasNokiaSignature(input)) {
    FUZZ_CHECK(reading.picture == logo::DecodeNokiaGraphic(input));
  }
  return 0;
}
