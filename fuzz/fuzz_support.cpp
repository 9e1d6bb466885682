/*
 * These helpers give the fuzz targets a per-process scratch folder, made on first use and removed
 * at exit or on a failed check. A guard moves the working directory into that folder for one
 * input, whole-file byte reads and writes stop the run on error, and a prepared store is ready to
 * import into. Fail prints the failed condition and aborts.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace logo::fuzzing {
namespace {

std::filesystem::path MakeScratchFolder() {
  std::error_code error;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, error)) {
    base = std::filesystem::temp_directory_path();
  }
  std::string pattern = (base / "logoscope-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's of pattern in place, so pattern afterwards names the folder it made.
  if (::mkdtemp(pattern.data()) == nullptr) {
    Fail("a scratch folder can be made under " + base.string(), __FILE__, __LINE__);
  }
  return pattern;
}

// The folder once it is made; nothing to remove before that.
const std::filesystem::path* made_folder = nullptr;

void RemoveScratchFolder() {
  if (made_folder != nullptr) {
    std::error_code ignored;
    std::filesystem::remove_all(*made_folder, ignored);
  }
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = MakeScratchFolder();
  // The removal is registered once, on the first call; if making the folder failed, made_folder
  // stays null and Fail removes nothing.
  if (made_folder == nullptr) {
    made_folder = &folder;
    std::atexit(RemoveScratchFolder);
  }
  return folder;
}

// The previous directory is held open as a descriptor, so the destructor returns to it by fchdir
// without needing its path.
InScratchFolder::InScratchFolder() : previous_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {
  if (previous_ < 0 || ::chdir(ScratchFolder().c_str()) != 0) {
    Fail("the scratch folder can become the working directory", __FILE__, __LINE__);
  }
}

InScratchFolder::~InScratchFolder() {
  if (::fchdir(previous_) != 0) {
    Fail("the previous working directory can be restored", __FILE__, __LINE__);
  }
  ::close(previous_);
}

void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the stream, so a failed final write also shows in the stream's state.
  out.close();
  if (!out) {
    Fail("the input can be written to " + path.string(), __FILE__, __LINE__);
  }
}

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(path.string() + " can be read", __FILE__, __LINE__);
  }
  // Unformatted stream iterators take every byte, whitespace included.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

StoreBeforeImport::StoreBeforeImport() {
  earlier.SetPixel(7, 9);
  store.collection.AppendRecord("earlier", earlier);
  shown.bytes.fill(0xFF);
  store.current_picture = shown;
}

bool StoreBeforeImport::KeepsEarlierRecord() const {
  const LogoRecord* first = store.collection.RecordAt(0);
  return first != nullptr && first->Name() == "earlier" && first->picture == earlier;
}

bool StoreBeforeImport::Unchanged() const {
  // The count of 1 catches an appended record even when record 0 is left intact.
  return store.collection.Count() == 1 && KeepsEarlierRecord() && store.current_picture == shown;
}

void Fail(std::string_view condition, const char* file, int line) {
  // %.*s bounds the print by the view's size, since a string_view need not end in a zero byte.
  std::fprintf(stderr, "%s:%d: invariant failed: %.*s\n", file, line,
               static_cast<int>(condition.size()), condition.data());
  // abort() skips the removal at exit; libFuzzer keeps the input from memory, not from here.
  RemoveScratchFolder();
  std::abort();
}

}  // namespace logo::fuzzing
