// The floors the file benchmarks are measured against: reading or writing the same bytes with
// plain buffered I/O (the C library's streams) and nothing else, no parsing, no checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace bench {

// Reads the file at path from its start into buffer, which is as large as the file; the
// number of bytes read.
std::size_t PlainRead(const std::filesystem::path& path, std::span<std::uint8_t> buffer);

enum class Durability {
  kNone,      // written and closed: the bytes may still be only in the page cache
  kSyncFile,  // flushed and fsync'ed before closing: the bytes are on the disk
};

// Creates (or empties) the file at path and writes bytes into it, as a plain writer does;
// false when any step fails.
bool PlainWrite(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                Durability durability);

// The plain way to replace a file safely: PlainWrite(temporary, bytes, kSyncFile), rename it
// over path, fsync path's folder. Not a floor the save must reach, but the same disk work
// done without the program's logic, which shows what the save's own steps cost.
bool PlainReplace(const std::filesystem::path& path, const std::filesystem::path& temporary,
                  std::span<const std::uint8_t> bytes);

}  // namespace bench
