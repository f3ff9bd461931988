// The division step: a quotient approximated place by place.
#pragma once

#include <vector>

#include "digits/error_bound.h"
#include "messages/refusal.h"
#include "options/solve_settings.h"
#include "text/line_sink.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// What a division gives: its value ("Ingen utfall.", "+0" and "-0" included),
// its trail (written only when the approximation is shown, unless it went to
// a sink) and the line count
// with its evaluations added; or an option that does not read (kRefused), or
// the approximation stopped (kStopped).
struct QuotientOutcome {
  enum class Kind { kValue, kRefused, kStopped };

  Kind kind = Kind::kValue;
  Text value;
  std::vector<Text> trail;
  long long count = 0;
  Refusal refusal{};
  // How far the value lies from the true quotient of the two magnitudes given
  // (kValue): zero when it is that quotient; and whether the true quotient
  // lies at or above it, as for a quotient cut.
  ErrorBound error;
  bool truncated = true;
};

// The quotient of two magnitudes signed "+" with the result sign given. The
// approximation's options are met only when a quotient is to be
// approximated: the places in the order largest, smallest, count,
// intermediate places, then whether the smallest lies above the largest.
// With a sink the trail's lines go there as they are written, also when the
// division ends with a refusal or a stop.
QuotientOutcome DivideMagnitudes(const Text& dividend, const Text& divisor, const Text& operation,
                                 const Text& sign, const SolveSettings& settings,
                                 long long lineCount, WorkBudget* budget = nullptr,
                                 LineSink* trail = nullptr);

}  // namespace jelk
