/*
 * Builds benchmark inputs in memory and writes them out: databases of generated pictures encoded
 * by logo::EncodeDatabase, a folder holding one together with its settings file, and an
 * operator-logo byte image. SamplePicture and SampleHeader feed SampleDatabase.
 * PrepareDatabaseFolder writes through WriteBytes, which throws on any failure instead of
 * returning a flag.
 */
#include "bench/sample_files.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "logo/database_layout.h"
#include "logo/database_location.h"
#include "logo/logo_bitmap.h"
#include "logo/logo_collection.h"

namespace bench {

namespace {

// Picture i: a diagonal stripe pattern that moves with i, so no two neighbours are alike.
logo::LogoBitmap SamplePicture(std::size_t i) {
  logo::LogoBitmap picture;
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      // A pixel is set where row plus column plus i is a multiple of five: i=0 sets (0,0), (0,5)
      // and (1,4), while i=1 sets (0,4) and (1,3) instead.
      if ((static_cast<std::size_t>(row + column) + i) % 5 == 0) {
        picture.SetPixel(row, column);
      }
    }
  }
  return picture;
}

logo::DatabaseHeader SampleHeader() {
  // Value-initialised, so every byte not copied below stays zero.
  logo::DatabaseHeader header{};
  constexpr std::string_view kName = "LogoferryDB";
  std::copy(kName.begin(), kName.end(), header.begin());
  constexpr std::string_view kTypeAndCreator = "DATALfry";
  // The name goes at the header's start and this second string at byte 60.
  std::copy(kTypeAndCreator.begin(), kTypeAndCreator.end(), header.begin() + 60);
  return header;
}

}  // namespace

Bytes SampleDatabase(std::size_t count) {
  // Checked before any picture is built.
  if (count > logo::kMaxDatabaseRecords) {
    throw std::invalid_argument("a backup database holds at most 65,535 pictures");
  }
  logo::LogoCollection collection;
  for (std::size_t i = 0; i < count; ++i) {
    // Names count from one, so picture i=0 is named "Picture 1".
    collection.AppendRecord("Picture " + std::to_string(i + 1), SamplePicture(i));
  }
  return logo::EncodeDatabase(SampleHeader(), collection);
}

std::filesystem::path PrepareDatabaseFolder(const std::filesystem::path& folder,
                                            std::size_t count) {
  std::filesystem::create_directories(folder);
  // Made absolute so that the settings line names the database whatever folder the program starts
  // in.
  const std::filesystem::path database = std::filesystem::absolute(folder / "LogoferryDB.PDB");
  WriteBytes(database, SampleDatabase(count));
  // The settings file holds just that path and a newline.
  const std::string settings = database.string() + "\n";
  WriteBytes(folder / logo::kSettingsFileName, Bytes(settings.begin(), settings.end()));
  return database;
}

Bytes SampleOperatorLogo() {
  // The 20 fixed bytes are followed by one character per pixel, row by row.
  Bytes file = {'N', 'O', 'L', 0, 0, 1, 0, 0x14, 0, 0, 0, 0, 0, 0x48, 0, 0x0E, 0, 1, 0, 0};
  for (int row = 0; row < logo::kPictureHeight; ++row) {
    for (int column = 0; column < logo::kPictureWidth; ++column) {
      // Row 0 and column 0 are all '1', since their product is zero.
      file.push_back((row * column) % 3 == 0 ? '1' : '0');
    }
  }
  return file;
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    throw std::runtime_error("cannot create " + path.string());
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose is checked first, so the file is closed even when fwrite fell short.
  if (std::fclose(file) != 0 || !written) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace bench
