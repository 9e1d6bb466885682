// What a sheet that cannot be written does: it tells why once and leaves any file it was to
// replace exactly as it was.
#include "sheet/sheet_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "logo/logo_collection.h"
#include "tests/logo/scratch_file_system.h"
#include "tests/support/files.h"

namespace sheet {
namespace {

using logo_test::ReadFile;
using logo_test::ScratchFolder;
using logo_test::WriteFile;

// Noise, which compresses badly, so that a hundred pictures make a sheet of many kilobytes.
logo::LogoCollection NoisyPictures(int count) {
  // A fixed seed makes the same noise on each run, and the state carries across pictures so no two
  // pictures repeat.
  logo::LogoCollection collection;
  std::uint32_t state = 7;
  for (int index = 0; index < count; ++index) {
    logo::LogoBitmap picture;
    for (std::uint8_t& byte : picture.bytes) {
      state = state * 1103515245u + 12345u;
      byte = static_cast<std::uint8_t>(state >> 16);
    }
    collection.AppendRecord("noise " + std::to_string(index), picture);
  }
  return collection;
}

// Lays out at the default scale and columns, then writes. && stops at a refused layout, and either
// step's reason ends up in refusal.
bool Write(const logo::LogoCollection& collection, const std::filesystem::path& path,
           std::string& refusal) {
  SheetLayout layout;
  return LayOutSheet(collection.Count(), kDefaultScale, std::nullopt, layout, refusal) &&
         WriteSheet(collection, layout, path.string(), refusal);
}

TEST(SheetWriter, ReplacesAnOldFileWhole) {
  ScratchFolder folder;
  const std::filesystem::path path = folder / "sheet.png";
  // An old file shorter than any sheet; afterwards the file must open with the PNG signature and
  // hold nothing of the old content.
  WriteFile(path, "an older file, much shorter than any sheet");
  std::string refusal;
  ASSERT_TRUE(Write(NoisyPictures(3), path, refusal)) << refusal;
  const logo_test::Bytes written = ReadFile(path);
  ASSERT_GT(written.size(), 8u);
  EXPECT_EQ(std::string(written.begin(), written.begin() + 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left beside the sheet";
}

TEST(SheetWriter, AFolderThatIsNotThereIsTold) {
  ScratchFolder folder;
  const std::filesystem::path path = folder / "missing" / "sheet.png";
  std::string refusal;
  EXPECT_FALSE(Write(NoisyPictures(1), path, refusal));
  // The refusal quotes the system's text for the missing folder.
  EXPECT_EQ(refusal, "Couldn't create the sheet " + path.string() + ": No such file or directory.");
}

TEST(SheetWriter, ADiskThatFillsUpKeepsTheOldFile) {
  ScratchFolder folder;
  // A 64 KiB tmpfs over the scratch folder, smaller than the sheet of 100 noisy pictures. Without
  // root the mount fails and the test skips, giving the reason.
  logo_test::ScratchFileSystem disk(folder.Path(), "64k");
  if (!disk.Mounted()) {
    GTEST_SKIP() << disk.Error();
  }
  const std::filesystem::path path = folder / "sheet.png";
  WriteFile(path, "the sheet from before");
  std::string refusal;
  // The write must fail partway and still leave the old file's bytes intact, so the sheet is not
  // written into that file directly.
  EXPECT_FALSE(Write(NoisyPictures(100), path, refusal));
  EXPECT_EQ(refusal, "Couldn't write the sheet " + path.string() +
                         ": No space left on device; no file was replaced.");
  const logo_test::Bytes kept = ReadFile(path);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "the sheet from before");
}

}  // namespace
}  // namespace sheet
