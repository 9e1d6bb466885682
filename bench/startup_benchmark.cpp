// Start-up to the first painted preview of the real program, on Qt's offscreen platform, with
// backup databases of 0, 1,025 and 65,535 pictures, against a bare Qt main window with a menu
// bar that paints once (logoscope_startup_floor). Each iteration starts both, in an order that
// alternates, as fresh processes; the benchmark's time is the program's.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/reporting_child.h"
#include "bench/sample_files.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

void BM_StartUpToFirstPaint(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  const std::filesystem::path start_folder = folder / "start";
  PrepareDatabaseFolder(start_folder, count);
  // The program's profile settings (its recent-file list) go to the scratch folder, so that
  // every start reads the same, and none touches the user's own.
  // Qt wants a private runtime folder too.
  const std::filesystem::path runtime = folder / "runtime";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::vector<std::pair<std::string, std::string>> environment = {
      {"QT_QPA_PLATFORM", "offscreen"},
      {"XDG_CONFIG_HOME", (folder / "config").string()},
      {"XDG_RUNTIME_DIR", runtime.string()}};
  const std::filesystem::path program = ExecutableFolder() / "logoscope_startup_probe";
  const std::filesystem::path floor = ExecutableFolder() / "logoscope_startup_floor";

  // One start of each first, untimed: the first start after a build finds cold caches (the
  // executable's pages, the fonts), which no user start does twice.
  if (!RunReportingChild(program, start_folder, environment) ||
      !RunReportingChild(floor, start_folder, environment)) {
    state.SkipWithError("the program or the floor did not start and paint");
    return;
  }

  double program_seconds = 0.0;
  double floor_seconds = 0.0;
  double program_rss_kib = 0.0;
  double floor_rss_kib = 0.0;
  bool floor_first = false;
  for (auto _ : state) {
    std::optional<ChildReport> program_run;
    std::optional<ChildReport> floor_run;
    if (floor_first) {
      floor_run = RunReportingChild(floor, start_folder, environment);
      program_run = RunReportingChild(program, start_folder, environment);
    } else {
      program_run = RunReportingChild(program, start_folder, environment);
      floor_run = RunReportingChild(floor, start_folder, environment);
    }
    floor_first = !floor_first;
    if (!program_run || !floor_run) {
      state.SkipWithError("the program or the floor did not start and paint");
      return;
    }
    state.SetIterationTime(program_run->seconds_to_report);
    program_seconds += program_run->seconds_to_report;
    floor_seconds += floor_run->seconds_to_report;
    program_rss_kib += static_cast<double>(program_run->peak_rss_kib);
    floor_rss_kib += static_cast<double>(floor_run->peak_rss_kib);
  }

  using benchmark::Counter;
  state.counters["floor_s"] = Counter(floor_seconds, Counter::kAvgIterations);
  state.counters["x_floor"] = floor_seconds > 0.0 ? program_seconds / floor_seconds : 0.0;
  state.counters["peak_rss_MiB"] = Counter(program_rss_kib / 1024.0, Counter::kAvgIterations);
  state.counters["floor_peak_rss_MiB"] = Counter(floor_rss_kib / 1024.0, Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToFirstPaint)
    ->ArgName("records")
    ->Arg(0)
    ->Arg(1025)
    ->Arg(65535)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
