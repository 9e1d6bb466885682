// Loading and saving backup databases of 10, 1,025 and 65,535 pictures, each against reading
// or writing the same bytes with plain buffered I/O in the same iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "bench/floor_comparison.h"
#include "bench/plain_io.h"
#include "bench/sample_files.h"
#include "bench/silent_user_interface.h"
#include "logo/backup_database.h"
#include "logo/database_location.h"
#include "logo/logo_store.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

void RegisterSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("records")->Arg(10)->Arg(1025)->Arg(65535);
  benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// load, into a fresh store at every iteration as at the program's start (the old one is freed
// untimed), against floors; a load that fails, or loads other than count records, fails the
// benchmark. load returns whether it succeeded.
void MeasureLoads(benchmark::State& state, std::size_t count,
                  const std::function<bool(logo::DatabaseState&, logo::LogoStore&)>& load,
                  const std::vector<Floor>& floors) {
  auto store = std::make_unique<logo::LogoStore>();
  logo::DatabaseState database_state;
  bool loaded = true;
  MeasureAgainstFloors(
      state,
      [&] {
        store = std::make_unique<logo::LogoStore>();
        database_state = logo::DatabaseState{};
      },
      [&] { loaded = load(database_state, *store) && loaded; }, floors);
  if (!loaded || static_cast<std::size_t>(store->collection.Count()) != count) {
    state.SkipWithError("the database did not load");
  }
}

// The load as the program does it at start: the settings file in the working directory names
// the database; every record joins a fresh collection and gets its menu entry.
// Floors: the same bytes read with plain buffered I/O (floor), and read and then copied once
// more into memory of their own (floor_copy), the least that any load must do which keeps
// the records after the file's buffer is gone. floor_two_files reads the settings file and
// then the database plainly: the files the window's load must open, which at 10 pictures
// is most of its cost.
void BM_LoadDatabase(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  const std::filesystem::path database = PrepareDatabaseFolder(folder.Path(), count);
  const logo_test::ScopedWorkingDirectory in_folder(folder.Path());
  SilentUserInterface ui;
  std::vector<std::uint8_t> buffer(std::filesystem::file_size(database));
  std::vector<std::uint8_t> copy_buffer(buffer.size());
  std::vector<std::uint8_t> kept(buffer.size());
  // By its name in the working directory, as the load opens it.
  const std::filesystem::path settings(logo::kSettingsFileName);
  std::vector<std::uint8_t> settings_buffer(std::filesystem::file_size(settings));

  MeasureLoads(state, count,
               [&](logo::DatabaseState& database_state, logo::LogoStore& store) {
                 return logo::LoadDatabase(database_state, store, ui);
               },
               {{"floor", [&] { benchmark::DoNotOptimize(PlainRead(database, buffer)); }},
                {"floor_copy",
                 [&] {
                   const std::size_t got = PlainRead(database, copy_buffer);
                   std::copy_n(copy_buffer.begin(), got, kept.begin());
                   benchmark::DoNotOptimize(kept.data());
                 }},
                {"floor_two_files", [&] {
                   benchmark::DoNotOptimize(PlainRead(settings, settings_buffer));
                   benchmark::DoNotOptimize(PlainRead(database, buffer));
                 }}});
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(buffer.size()));
}
BENCHMARK(BM_LoadDatabase)->Apply(RegisterSizes);

// The load as the commands that edit a database make it: the file named, no settings file,
// the checksum taken for the save's check (DatabaseUse::kToEdit), and, as the command line's
// interface, no picture menu. The window's load above adds the settings file, which
// floor_two_files accounts for, and a menu entry for each picture. Floor: the same bytes read
// with plain buffered I/O.
void BM_LoadDatabaseFileToEdit(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  const std::filesystem::path database = PrepareDatabaseFolder(folder.Path(), count);
  SilentUserInterface ui(/*has_picture_menu=*/false);
  std::vector<std::uint8_t> buffer(std::filesystem::file_size(database));

  MeasureLoads(state, count,
               [&](logo::DatabaseState& database_state, logo::LogoStore& store) {
                 return logo::LoadDatabaseFile(database.string(), database_state, store, ui,
                                               logo::DatabaseUse::kToEdit)
                            .result == logo::LoadResult::kLoaded;
               },
               {{"floor", [&] { benchmark::DoNotOptimize(PlainRead(database, buffer)); }}});
}
BENCHMARK(BM_LoadDatabaseFileToEdit)->Apply(RegisterSizes);

// File > Save: the whole collection written into the database, which is replaced only by a
// complete new file that is on the disk (fsync'ed) before it takes the old one's place.
// Floors: the same bytes written to a new file by a plain writer, once left in the page cache
// (floor) and once fsync'ed as the save does (floor_fsync). A third, floor_replace, does the
// save's disk work with plain I/O (a new file, fsync, rename over the old one, fsync of the
// folder), to tell the cost of that safety from the cost of the program's own steps.
void BM_SaveDatabase(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const logo_test::ScratchFolder folder;
  PrepareDatabaseFolder(folder.Path(), count);
  const logo_test::ScopedWorkingDirectory in_folder(folder.Path());
  SilentUserInterface ui;

  logo::LogoStore store;
  logo::DatabaseState database_state;
  if (!logo::LoadDatabase(database_state, store, ui)) {
    state.SkipWithError("the database did not load");
    return;
  }
  const Bytes bytes = SampleDatabase(count);
  const std::filesystem::path plain = folder / "plain.PDB";
  const std::filesystem::path plain_synced = folder / "plain-synced.PDB";
  const std::filesystem::path replaced = folder / "replaced.PDB";
  const std::filesystem::path replaced_temporary = folder / ".replaced.PDB.new";
  WriteBytes(replaced, bytes);

  bool saved = true;
  bool written = true;
  MeasureAgainstFloors(
      state,
      [&] {
        // Each plain writer writes a new file, as the save does.
        std::filesystem::remove(plain);
        std::filesystem::remove(plain_synced);
      },
      [&] { saved = logo::SaveDatabase(database_state, store, ui) && saved; },
      {{"floor", [&] { written = PlainWrite(plain, bytes, Durability::kNone) && written; }},
       {"floor_fsync",
        [&] { written = PlainWrite(plain_synced, bytes, Durability::kSyncFile) && written; }},
       {"floor_replace",
        [&] { written = PlainReplace(replaced, replaced_temporary, bytes) && written; }}});
  if (!saved || !written) {
    state.SkipWithError("a write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveDatabase)->Apply(RegisterSizes);

}  // namespace
}  // namespace bench
