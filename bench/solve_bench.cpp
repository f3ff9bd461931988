// Whole solves, from the equation text to the lines the panel shows. A sum of
// n ones writes lines that grow with n, so its cost should grow with what is
// written: the counters "lines" and "characters" (UTF-8 bytes) show how much
// that is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "solve/solve_command.h"

namespace jelk {
namespace {

void RunSolve(benchmark::State& state, const Text& equation, const SolveOptions& options) {
  std::size_t lines = 0;
  std::size_t characters = 0;
  for (auto _ : state) {
    const SolveOutcome outcome = SolveEquation(equation, options);
    const std::string panel = outcome.PanelText();
    benchmark::DoNotOptimize(panel.data());
    lines = static_cast<std::size_t>(std::count(panel.begin(), panel.end(), '\n'));
    characters = panel.size();
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["characters"] = static_cast<double>(characters);
}

SolveOptions Quiet() {
  SolveOptions options;
  options.showPlaceCalculation = Text(u"0");
  options.showTallyCalculation = Text(u"0");
  return options;
}

void SolveXPlusThree(benchmark::State& state) { RunSolve(state, u"x+3=5", SolveOptions()); }

void SolveEverythingShown(benchmark::State& state) {
  SolveOptions options;
  options.showApproximation = Text(u"1");
  options.showOverview = Text(u"1");
  RunSolve(state, u"(x+3)·2=10:4", options);
}

// x=1+1+...+1 with n ones.
void SolveSumOfOnes(benchmark::State& state) {
  Text equation = u"x=1";
  for (long i = 1; i < state.range(0); ++i) equation += u"+1";
  RunSolve(state, equation, Quiet());
}

// Quotients, whose error the solve works out from the exact remainder: a
// typical one, one of a 40-digit dividend to 2000 places, and a chain whose
// inexact values carry their errors through products and sums.
void SolveSevenXIs100(benchmark::State& state) { RunSolve(state, u"7·x=100", Quiet()); }

void SolveLongQuotient(benchmark::State& state) {
  SolveOptions options = Quiet();
  options.placeCount = Text(u"2000");
  options.intermediatePlaces = Text(u"2000");
  options.largestPlace = Text(u"40");
  RunSolve(state, u"7·x=1234567890123456789012345678901234567890", options);
}

void SolveChainOfQuotients(benchmark::State& state) {
  RunSolve(state, u"(((x:7)·3)+(1:3))·11=100:9", Quiet());
}

BENCHMARK(SolveXPlusThree);
BENCHMARK(SolveSevenXIs100);
BENCHMARK(SolveLongQuotient);
BENCHMARK(SolveChainOfQuotients);
BENCHMARK(SolveEverythingShown);
BENCHMARK(SolveSumOfOnes)->Arg(100)->Arg(400)->Arg(1600);

}  // namespace
}  // namespace jelk
