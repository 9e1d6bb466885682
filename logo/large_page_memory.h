// LargePageMemory: one piece of memory for many records, asked of the system in its large
// pages (2 MiB on x86-64) when it fills at least one and the system has them, so that a
// large database's records cost the kernel a few page faults instead of thousands. A fresh
// process pays for every page it touches first, and on a virtual machine a page fault costs
// tens of microseconds. A smaller piece is plain memory.
#pragma once

#include <cstddef>
#include <memory>

namespace logo {

class LargePageMemory {
 public:
  // At least bytes of uninitialised memory, a large piece aligned to a large page; empty
  // (Data() nullptr) when the memory is not there.
  explicit LargePageMemory(std::size_t bytes);

  [[nodiscard]] void* Data() const { return memory_.get(); }

 private:
  struct Free {
    void operator()(void* memory) const;
  };
  std::unique_ptr<void, Free> memory_;
};

}  // namespace logo
