// File > Open of one Nokia operator logo, against reading its 1,028 bytes with plain buffered
// I/O in the same iterations.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/floor_comparison.h"
#include "bench/plain_io.h"
#include "bench/sample_files.h"
#include "bench/silent_user_interface.h"
#include "logo/graphic_file.h"
#include "logo/logo_store.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

void BM_ImportGraphicFile(benchmark::State& state) {
  const logo_test::ScratchFolder folder;
  const std::filesystem::path logo_file = folder / "operator.nol";
  const Bytes logo_bytes = SampleOperatorLogo();
  WriteBytes(logo_file, logo_bytes);
  SilentUserInterface ui;
  std::vector<std::uint8_t> buffer(logo_bytes.size());

  // Every import appends a record; a new store now and then keeps memory bounded.
  constexpr int kImportsPerStore = 4096;
  auto store = std::make_unique<logo::LogoStore>();
  bool imported = true;
  MeasureAgainstFloors(
      state,
      [&] {
        if (store->collection.Count() >= kImportsPerStore) {
          store = std::make_unique<logo::LogoStore>();
        }
      },
      [&] { imported = logo::ImportGraphicFile(logo_file.string(), *store, ui) && imported; },
      {{"floor", [&] { benchmark::DoNotOptimize(PlainRead(logo_file, buffer)); }}});
  if (!imported) {
    state.SkipWithError("the file did not import");
  }
}
BENCHMARK(BM_ImportGraphicFile)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
