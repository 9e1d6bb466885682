// The floor of logoscope-cli list, a fresh process like it: logoscope_cli_read_floor FILE
// reads FILE with plain buffered I/O, as the floor of the database load does, and nothing else
// (no Qt, no parsing).
#include <filesystem>
#include <vector>

#include "bench/plain_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  std::vector<std::uint8_t> buffer(std::filesystem::file_size(argv[1]));
  return bench::PlainRead(argv[1], buffer) == buffer.size() ? 0 : 1;
}
