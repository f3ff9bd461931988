// The offers beside a solve, each a search of quiet solves and one checking
// solve: what pressing «Regn ut flere sifre» or «Løs med disse valgene» costs.
#include <benchmark/benchmark.h>

#include "offers/option_offers.h"

namespace jelk {
namespace {

void OfferMoreDigitsFor7XIs100(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(OfferMoreDigits(u"7·x=100", SolveOptions()).changes.data());
  }
}

void OfferRefusalFixFor525XIs4(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(OfferRefusalFix(u"525·x=4", SolveOptions()).changes.data());
  }
}

BENCHMARK(OfferMoreDigitsFor7XIs100);
BENCHMARK(OfferRefusalFixFor525XIs4);

}  // namespace
}  // namespace jelk
