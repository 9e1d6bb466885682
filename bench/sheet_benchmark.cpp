// logoscope-cli sheet of a database of 65,535 pictures, as a fresh process, with its time and
// peak memory, against logoscope-cli export --all --format png of the same database, also a
// fresh process: both read the same database and encode every picture as PNG, the one into a
// single image written row by row, the other into one file a picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/floor_comparison.h"
#include "bench/fresh_process.h"
#include "bench/reporting_child.h"
#include "bench/sample_files.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

void Sheet(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  const std::filesystem::path database = folder / "LogoferryDB.PDB";
  WriteBytes(database, SampleDatabase(count));
  const std::string cli = (ExecutableFolder() / "logoscope-cli").string();
  const std::filesystem::path sheet = folder / "sheet.png";
  const std::filesystem::path exported = folder / "exported";

  long sheet_rss = 0;
  long export_rss = 0;
  bool failed = false;
  const auto run = [&failed](const std::vector<std::string>& arguments, long& peak) {
    const std::optional<FinishedRun> ran = RunTimed(arguments);
    failed = failed || !ran;
    if (ran) {
      peak = std::max(peak, ran->peak_rss_kib);
    }
  };
  MeasureAgainstFloors(
      state,
      [&] {
        std::filesystem::remove(sheet);
        std::filesystem::remove_all(exported);
        std::filesystem::create_directory(exported);
      },
      [&] {
        run({cli, "sheet", database.string(), sheet.string()}, sheet_rss);
      },
      {{"floor_export_all_png", [&] {
          run({cli, "export", database.string(), "--all", exported.string(), "--format", "png"},
              export_rss);
        }}});
  if (failed) {
    state.SkipWithError("logoscope-cli did not run to success");
    return;
  }
  state.counters["sheet_peak_rss_MiB"] = static_cast<double>(sheet_rss) / 1024.0;
  state.counters["export_peak_rss_MiB"] = static_cast<double>(export_rss) / 1024.0;
  state.counters["sheet_MiB"] =
      static_cast<double>(std::filesystem::file_size(sheet)) / (1024.0 * 1024.0);
}
BENCHMARK(Sheet)
    ->ArgName("records")
    ->Arg(100)
    ->Arg(65535)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace bench
