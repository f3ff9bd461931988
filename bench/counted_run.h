// Runs a routine once per benchmark iteration on an unlimited budget and
// reports what it counted on the budget ("work") and the length of its result
// ("characters": a value and its lines, each line with the mark that would
// end it in a list).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

inline std::size_t CharactersOf(const Text& value, const std::vector<Text>& lines = {}) {
  std::size_t length = value.size();
  for (const Text& line : lines) length += line.size() + 1;
  return length;
}
// A routine that counts its own result gives that count.
inline std::size_t CharactersOf(std::size_t characters) { return characters; }

template <typename Routine>
void RunCounted(benchmark::State& state, Routine routine) {
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t work = 0;
  std::size_t length = 0;
  for (auto _ : state) {
    WorkBudget budget(limit);
    const auto result = routine(&budget);
    benchmark::DoNotOptimize(&result);
    work = limit - budget.Remaining();
    length = CharactersOf(result);
  }
  state.counters["work"] = static_cast<double>(work);
  state.counters["characters"] = static_cast<double>(length);
}

}  // namespace jelk
