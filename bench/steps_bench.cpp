// The operation steps on long operands with their lines off, and a
// multiplication of twelve-digit operands with every line written. The
// counter "work" is what a step counts on its budget.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/counted_run.h"
#include "steps/operation_steps.h"

namespace jelk {
namespace {

// A magnitude of the given number of digits, signed "+", its first digit at
// least lowest so that operands of one length can be ordered.
Text Operand(std::size_t digits, unsigned seed, int lowest) {
  std::mt19937 random(seed);
  Text out = u"+";
  out += static_cast<char16_t>(u'0' + lowest + static_cast<int>(random() % (10 - lowest)));
  for (std::size_t k = 1; k < digits; ++k) out += static_cast<char16_t>(u'0' + random() % 10);
  return out;
}

void TimeStep(benchmark::State& state, const Text& operation, const Text& first, const Text& second,
              bool show) {
  RunCounted(state, [&](WorkBudget* budget) {
    const StepResult step =
        RunStep(StepTask{first, second, {}, operation, u"+", u"A", show, show, budget},
                [&] { return OperandRows(first, second, u"A", budget); });
    return CharactersOf(step.value, step.lines);
  });
}

void Add1000Digits(benchmark::State& state) {
  TimeStep(state, u"+", Operand(1000, 1, 1), Operand(1000, 2, 1), false);
}

void Subtract1000Digits(benchmark::State& state) {
  TimeStep(state, u"-", Operand(1000, 3, 5), Operand(1000, 4, 1), false);
}

void Multiply200By200Digits(benchmark::State& state) {
  TimeStep(state, u"·", Operand(200, 5, 1), Operand(200, 6, 1), false);
}

void Multiply1000By1000Digits(benchmark::State& state) {
  TimeStep(state, u"·", Operand(1000, 9, 1), Operand(1000, 10, 1), false);
}

void Multiply12By12DigitsShown(benchmark::State& state) {
  TimeStep(state, u"·", Operand(12, 7, 1), Operand(12, 8, 1), true);
}

BENCHMARK(Add1000Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(Subtract1000Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(Multiply200By200Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(Multiply1000By1000Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(Multiply12By12DigitsShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jelk

BENCHMARK_MAIN();
