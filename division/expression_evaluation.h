// The evaluation of the small working-form equations of a division's trials.
#pragma once

#include <vector>

#include "text/line_sink.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// A small equation of the division evaluated: +(y)=+(+(+(10)·+(5))-+(12))
// with three places gives +(38.000), its lines, and the count of its
// reduction and sign lines. With writeLines false no line is built (the steps
// are then run with both show flags off); the count is the same either way.
// With a sink the lines go there as they are written, and none is kept.
struct Evaluation {
  Text value;  // a signed bracketed number, such as +(38.000)
  std::vector<Text> lines;
  long long count = 0;
};
Evaluation EvaluateExpression(const Text& equation, const Text& base, long long places,
                              bool showPlaceCalculation, bool showTallyCalculation, bool writeLines,
                              WorkBudget* budget = nullptr, LineSink* sink = nullptr);

}  // namespace jelk
