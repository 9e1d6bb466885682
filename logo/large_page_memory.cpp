#include "logo/large_page_memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace logo {
namespace {

constexpr std::size_t kLargePageBytes = 2 * 1024 * 1024;

}  // namespace

void LargePageMemory::Free::operator()(void* memory) const {
  std::free(memory);
}

LargePageMemory::LargePageMemory(std::size_t bytes) {
  if (bytes < kLargePageBytes) {
    memory_.reset(std::malloc(bytes == 0 ? 1 : bytes));
    return;
  }
  const std::size_t rounded = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  memory_.reset(std::aligned_alloc(kLargePageBytes, rounded));
  if (memory_ != nullptr) {
    // Only advice: without large pages (or where they are turned off) the memory is the same.
    [[maybe_unused]] const int ignored = ::madvise(memory_.get(), rounded, MADV_HUGEPAGE);
  }
}

}  // namespace logo
