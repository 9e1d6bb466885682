// The files the benchmarks work on, made here: backup databases of any number of pictures,
// a folder set up for the program to load one (its settings file naming the database), and
// a Nokia operator-logo file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bench {

using Bytes = std::vector<std::uint8_t>;

// A backup database of count pictures, each with its own name and picture, laid out as the
// program writes it. count is at most 65,535, the most a database holds.
Bytes SampleDatabase(std::size_t count);

// Writes folder/LogoferryDB.PDB with count pictures and folder/Logoscope.ini naming it, so
// that a program started in folder loads that database without asking. The database's path.
std::filesystem::path PrepareDatabaseFolder(const std::filesystem::path& folder, std::size_t count);

// An operator logo ("NOL") of 1,028 bytes: 20 header bytes and 1,008 pixel characters.
Bytes SampleOperatorLogo();

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace bench
