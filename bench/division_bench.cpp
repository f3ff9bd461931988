// The division step: a short quotient with and without its trail, long
// quotients of twenty and two thousand places, two hundred places with the
// trail, and a long walk up from a far smallest place.
// The counter "work" is what the step counts on its budget.
#include <benchmark/benchmark.h>

#include "bench/counted_run.h"
#include "division/division_step.h"
#include "options/solve_settings.h"

namespace jelk {
namespace {

struct Quotient {
  Text a;
  Text b;
  Text showSteps = u"0";
  Text smallest = u"-2";
  Text placeCount = u"3";
  Text places = u"3";
  Text showTrail = showSteps;
};

void RunDivision(benchmark::State& state, const Quotient& q) {
  SolveOptions options;
  options.showPlaceCalculation = q.showSteps;
  options.showTallyCalculation = q.showSteps;
  options.showApproximation = q.showTrail;
  options.smallestPlace = q.smallest;
  options.placeCount = q.placeCount;
  options.intermediatePlaces = q.places;
  const SolveSettings settings = ReadSettings(options);
  RunCounted(state, [&](WorkBudget* budget) {
    const QuotientOutcome quotient = DivideMagnitudes(q.a, q.b, u":", u"+", settings, 0, budget);
    return CharactersOf(quotient.value, quotient.trail);
  });
}

void Divide12By5(benchmark::State& state) { RunDivision(state, {u"+12", u"+5"}); }

void Divide12By5Shown(benchmark::State& state) { RunDivision(state, {u"+12", u"+5", u"1"}); }

void Divide1By7To20Places(benchmark::State& state) {
  RunDivision(state, {u"+1", u"+7", u"0", u"-2", u"20", u"20"});
}

void Divide1By7To2000Places(benchmark::State& state) {
  RunDivision(state, {u"+1", u"+7", u"0", u"-2", u"2000", u"2000"});
}

void Divide1By7To200PlacesWithTrail(benchmark::State& state) {
  RunDivision(state, {u"+1", u"+7", u"0", u"-2", u"200", u"200", u"1"});
}

void Divide1By3FromPlaceMinus1000(benchmark::State& state) {
  RunDivision(state, {u"+1", u"+3", u"0", u"-1000"});
}

BENCHMARK(Divide12By5);
BENCHMARK(Divide12By5Shown);
BENCHMARK(Divide1By7To20Places);
BENCHMARK(Divide1By7To2000Places);
BENCHMARK(Divide1By7To200PlacesWithTrail)->Unit(benchmark::kMillisecond);
BENCHMARK(Divide1By3FromPlaceMinus1000);

}  // namespace
}  // namespace jelk
