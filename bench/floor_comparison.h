// Measuring an operation against its floors in the same iterations.
//
// Each iteration runs the operation and every floor once, in an order that rotates from one
// iteration to the next, so that a busy moment of the machine or a warm cache favours none of
// them. The benchmark's time is the operation's alone (manual time). For each floor F it
// reports the counters F_s (seconds per iteration) and x_F (operation time / floor time).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Floor {
  std::string name;
  std::function<void()> run;
};

// prepare runs before every iteration, untimed (making a fresh store, removing a file).
inline void MeasureAgainstFloors(benchmark::State& state, const std::function<void()>& prepare,
                                 const std::function<void()>& operation,
                                 const std::vector<Floor>& floors) {
  const auto seconds_of = [](const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  const std::size_t steps = floors.size() + 1;  // step 0 is the operation
  std::vector<double> floor_seconds(floors.size(), 0.0);
  double operation_seconds = 0.0;
  std::size_t first = 0;
  for (auto _ : state) {
    prepare();
    double this_operation = 0.0;
    for (std::size_t k = 0; k < steps; ++k) {
      const std::size_t step = (first + k) % steps;
      if (step == 0) {
        this_operation = seconds_of(operation);
      } else {
        floor_seconds[step - 1] += seconds_of(floors[step - 1].run);
      }
    }
    first = (first + 1) % steps;
    operation_seconds += this_operation;
    state.SetIterationTime(this_operation);
  }

  for (std::size_t i = 0; i < floors.size(); ++i) {
    state.counters[floors[i].name + "_s"] =
        benchmark::Counter(floor_seconds[i], benchmark::Counter::kAvgIterations);
    state.counters["x_" + floors[i].name] =
        floor_seconds[i] > 0.0 ? operation_seconds / floor_seconds[i] : 0.0;
  }
}

}  // namespace bench
