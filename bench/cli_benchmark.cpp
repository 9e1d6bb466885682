// logoscope-cli as a user runs it, each run a fresh process, against floors that are fresh
// processes too (bench/cli_read_floor_main.cpp, bench/cli_add_floor_main.cpp):
//   list of a database of 65,535 pictures, against reading the file with plain I/O;
//   add of 1,000 72 x 14 GIFs into an empty database, against decoding the same files with
//   QImageReader and writing a database of the same size with plain I/O.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/floor_comparison.h"
#include "bench/fresh_process.h"
#include "bench/reporting_child.h"
#include "bench/sample_files.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

std::string Cli() {
  return (ExecutableFolder() / "logoscope-cli").string();
}
std::string ReadFloor() {
  return (ExecutableFolder() / "logoscope_cli_read_floor").string();
}
std::string AddFloor() {
  return (ExecutableFolder() / "logoscope_cli_add_floor").string();
}

void BM_CliList(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  const std::string database = (folder.Path() / "LogoferryDB.PDB").string();
  WriteBytes(database, SampleDatabase(count));
  bool ran = true;
  MeasureAgainstFloors(
      state, [] {},
      [&] {
        ran = RunToEnd({Cli(), "list", database}) && ran;
      },
      {{"floor", [&] {
          ran = RunToEnd({ReadFloor(), database}) && ran;
        }}});
  if (!ran) {
    state.SkipWithError("logoscope-cli list or its floor failed");
  }
}
BENCHMARK(BM_CliList)
    ->ArgName("records")
    ->Arg(10)
    ->Arg(65535)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CliAdd(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  const std::filesystem::path gif = folder.Path() / "logo.gif";
  // One two-colour 72 x 14 GIF drawn by ImageMagick, as collections keep them, copied under
  // count names.
  if (std::system(("convert -size 72x14 xc:'#66CC66' -fill black -draw 'rectangle 4,3 60,9' "
                   "-colors 2 " +
                   gif.string())
                      .c_str()) != 0) {
    state.SkipWithError("ImageMagick could not draw the GIF");
    return;
  }
  std::vector<std::string> add = {Cli(), "add", "--no-backup", (folder.Path() / "db.PDB").string()};
  std::vector<std::string> floor = {AddFloor(), (folder.Path() / "floor.PDB").string()};
  for (std::size_t i = 0; i < count; ++i) {
    const std::filesystem::path copy = folder.Path() / ("logo" + std::to_string(i) + ".gif");
    std::filesystem::copy_file(gif, copy);
    add.push_back(copy.string());
    floor.push_back(copy.string());
  }
  const Bytes empty = SampleDatabase(0);
  bool ran = true;
  MeasureAgainstFloors(
      state, [&] { WriteBytes(folder.Path() / "db.PDB", empty); },
      [&] { ran = RunToEnd(add) && ran; }, {{"floor", [&] { ran = RunToEnd(floor) && ran; }}});
  if (!ran) {
    state.SkipWithError("logoscope-cli add or its floor failed");
  }
}
BENCHMARK(BM_CliAdd)->ArgName("files")->Arg(10)->Arg(1000)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace bench
