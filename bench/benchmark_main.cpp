// The main of the in-process benchmarks.
//
// Every iteration gives the program a fresh store, as at its start, and frees the old one
// untimed. The allocator is told to keep freed memory in the process, so that each iteration
// reuses the same pages instead of returning them to the kernel and taking fresh ones, which
// would add page faults that depend on the allocator's trimming rather than on the work
// measured. What a fresh process pays for its first touch of memory shows in the start-up
// benchmark.
#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 25);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
