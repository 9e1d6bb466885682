// What the fuzz targets share: a scratch folder on a memory-backed file system where each
// input becomes a real file (the program reads files, so the targets do too), the store the
// import targets import into, and a check that stops the run with the failed condition, so
// that libFuzzer keeps the input that broke an invariant just as it keeps one that crashed.
// The targets' user interface is the tests' RecordingUserInterface: every call one line, and
// every open-file dialog cancelled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logo/logo_bitmap.h"
#include "logo/logo_store.h"

namespace logo::fuzzing {

using Bytes = std::vector<std::uint8_t>;

// A folder of this process's own, made on first use (under /dev/shm when there is one) and
// removed when the process ends. The working directory is left alone.
const std::filesystem::path& ScratchFolder();

// Makes the scratch folder the working directory for one input and returns to the previous
// one afterwards, so that relative paths given to libFuzzer keep working between inputs. A
// crash file is written while the input runs, so -artifact_prefix must be an absolute path.
class InScratchFolder {
 public:
  InScratchFolder();
  ~InScratchFolder();
  InScratchFolder(const InScratchFolder&) = delete;
  InScratchFolder& operator=(const InScratchFolder&) = delete;

 private:
  int previous_;
};

// Writes bytes to path, replacing what was there; stops the run when it cannot.
void WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The whole file at path; stops the run when it cannot be read.
Bytes ReadBytes(const std::filesystem::path& path);

// The store an import target imports into: one record, "earlier" with one pixel dark, and
// another picture on display, every pixel dark; so a refused file can be seen to leave both
// alone, and an imported one to leave the record alone.
struct StoreBeforeImport {
  StoreBeforeImport();

  // Whether record 0 is still "earlier" with its picture.
  [[nodiscard]] bool KeepsEarlierRecord() const;
  // Whether the store is as it was made: that one record, that picture on display.
  [[nodiscard]] bool Unchanged() const;

  LogoStore store;
  LogoBitmap earlier;
  LogoBitmap shown;
};

// Prints what failed and aborts, which libFuzzer reports as a crash with the input saved.
[[noreturn]] void Fail(std::string_view condition, const char* file, int line);

}  // namespace logo::fuzzing

#define FUZZ_CHECK(condition)                                \
  do {                                                       \
    if (!(condition)) {                                      \
      ::logo::fuzzing::Fail(#condition, __FILE__, __LINE__); \
    }                                                        \
  } while (false)
