// The picture menu of the running program with a backup database of --records=N pictures
// (1,025 unless told): opening the menu and choosing its last entry, as a user does, and a
// choice alone (OnPicture: the record found, copied into CurrentPicture, the preview
// repainted). Each step ends when its pixels are on the screen: the menu painted, the preview
// painted again.
//
// The program runs in this process on Qt's offscreen platform from a scratch folder whose
// settings file names the database; the benchmarks run inside its event loop once its first
// paint has loaded the database. One process serves one database size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/running_program.h"
#include "bench/sample_files.h"
#include "framework/win_app.h"
#include "shell/lumio.h"
#include "tests/support/framework_widgets.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Opens the picture menu where a click on its title would, until it is on the screen.
bool OpenPictureMenu(QMenu& menu, const PaintCounter& menu_paints) {
  const long before = menu_paints.Count();
  menu.popup(QPoint(40, 20));
  return RunEventsUntil([&] { return menu.isVisible() && menu_paints.Count() > before; });
}

// Chooses an entry (the menu closes, then the entry's command runs), until the preview is on
// the screen again.
bool Choose(const std::function<void()>& choice, const PaintCounter& preview_paints) {
  const long before = preview_paints.Count();
  choice();
  return RunEventsUntil([&] { return preview_paints.Count() > before; });
}

// The first opening, once: it shows every entry the load added, as actions or as a list.
void BM_FirstOpenOfPictureMenu(benchmark::State& state) {
  QMenu& menu = PictureMenu();
  const PaintCounter menu_paints(menu);
  for (auto _ : state) {
    const double seconds = SecondsOf([&] {
      if (!OpenPictureMenu(menu, menu_paints)) {
        state.SkipWithError("the picture menu did not open");
      }
    });
    state.SetIterationTime(seconds);
    menu.hide();
  }
  state.counters["entries"] = static_cast<double>(PictureEntries(menu));
}

void BM_OpenPictureMenuAndChooseLast(benchmark::State& state) {
  QMenu& menu = PictureMenu();
  const PaintCounter menu_paints(menu);
  const PaintCounter preview_paints(Preview());
  double open_seconds = 0.0;
  double choose_seconds = 0.0;
  for (auto _ : state) {
    bool done = true;
    const double open = SecondsOf([&] { done = OpenPictureMenu(menu, menu_paints); });
    const std::function<void()> last = LastEnabledPictureChoice(menu);
    if (!done || !last) {
      state.SkipWithError("the picture menu did not open with an entry to choose");
      break;
    }
    const double choose = SecondsOf([&] { done = Choose(last, preview_paints); });
    if (!done) {
      state.SkipWithError("the preview was not repainted");
      break;
    }
    open_seconds += open;
    choose_seconds += choose;
    state.SetIterationTime(open + choose);
  }
  using benchmark::Counter;
  state.counters["open_s"] = Counter(open_seconds, Counter::kAvgIterations);
  state.counters["choose_s"] = Counter(choose_seconds, Counter::kAvgIterations);
}

// The choice alone, from a menu already made: what it costs must not depend on how many
// pictures the collection holds.
void BM_ChoosePicture(benchmark::State& state) {
  QMenu& menu = PictureMenu();
  const PaintCounter menu_paints(menu);
  const PaintCounter preview_paints(Preview());
  if (!OpenPictureMenu(menu, menu_paints)) {
    state.SkipWithError("the picture menu did not open");
    return;
  }
  const std::function<void()> last = LastEnabledPictureChoice(menu);
  menu.hide();
  if (!last) {
    state.SkipWithError("the picture menu has no entry to choose");
    return;
  }
  for (auto _ : state) {
    bool done = true;
    state.SetIterationTime(SecondsOf([&] { done = Choose(last, preview_paints); }));
    if (!done) {
      state.SkipWithError("the preview was not repainted");
      break;
    }
  }
}

// Takes --records=N (1 to 65,535) out of the command line; the rest is the benchmark
// library's. Nothing when N is no such number.
std::optional<std::size_t> TakeRecordsArgument(int& argc, char** argv) {
  constexpr std::string_view kFlag = "--records=";
  std::size_t records = 1025;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kFlag)) {
      const std::string_view number = argument.substr(kFlag.size());
      const auto [end, error] =
          std::from_chars(number.data(), number.data() + number.size(), records);
      if (error != std::errc() || end != number.data() + number.size() || records == 0 ||
          records > 65535) {
        return std::nullopt;
      }
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return records;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const std::optional<std::size_t> records_argument = bench::TakeRecordsArgument(argc, argv);
  if (!records_argument) {
    std::fprintf(stderr, "usage: %s [--records=N] (N from 1 to 65535) [benchmark options]\n",
                 argv[0]);
    return 2;
  }
  const std::size_t records = *records_argument;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }

  const logo_test::ScratchFolder folder;
  bench::PrepareDatabaseFolder(folder.Path(), records);
  const std::filesystem::path runtime = folder / "runtime";
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const logo_test::ScopedWorkingDirectory in_folder(folder.Path());

  const std::string suffix = "/records:" + std::to_string(records);
  // Registered in the order they must run: only the first opening takes in the entries.
  benchmark::RegisterBenchmark(("BM_FirstOpenOfPictureMenu" + suffix).c_str(),
                               bench::BM_FirstOpenOfPictureMenu)
      ->Iterations(1)
      ->Repetitions(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("BM_OpenPictureMenuAndChooseLast" + suffix).c_str(),
                               bench::BM_OpenPictureMenuAndChooseLast)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_ChoosePicture" + suffix).c_str(), bench::BM_ChoosePicture)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);

  // The program sees no command-line arguments: it would take them for a file to open.
  int program_argc = 1;
  QApplication qt(program_argc, argv);
  CLumioApp app;
  int status = 0;
  QTimer::singleShot(0, [&] {
    if (bench::RunEventsUntil([] { return bench::Preview().FinishedPaints() > 0; })) {
      benchmark::RunSpecifiedBenchmarks();
    } else {
      status = 1;
    }
    QApplication::exit(0);
  });
  const int program_status = AfxWinMain(app, program_argc, argv);
  benchmark::Shutdown();
  return status != 0 ? status : program_status;
}
