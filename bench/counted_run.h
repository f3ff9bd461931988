// Runs a routine once per benchmark iteration on an unlimited budget and
// reports what it counted on the budget ("work") and the length of its result
// ("characters").
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

template <typename Routine>
void RunCounted(benchmark::State& state, Routine routine) {
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t work = 0;
  std::size_t length = 0;
  for (auto _ : state) {
    WorkBudget budget(limit);
    const Text result = routine(&budget);
    benchmark::DoNotOptimize(result.data());
    work = limit - budget.Remaining();
    length = result.size();
  }
  state.counters["work"] = static_cast<double>(work);
  state.counters["characters"] = static_cast<double>(length);
}

}  // namespace jelk
