// The evaluation of the small working-form equations of a division's trials.
#pragma once

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// EvaluateExpression(+(y)=+(+(+(10)·+(5))-+(12)), A, 3, 3, 0, 0) gives
// "+(38.000)", a blank, the lines (each followed by "#"), a blank and the
// count of reduction and sign lines.
Text EvaluateExpression(const Text& equation, const Text& base, const Text& places,
                        const Text& finalPlaces, const Text& showPlaceCalculation,
                        const Text& showTallyCalculation, WorkBudget* budget = nullptr);

// The same evaluation in parts, for the division step. With writeLines false
// no line is built (the steps are then run with both show flags off); the
// count is the same either way.
struct Evaluation {
  Text value;  // a signed bracketed number, such as +(38.000)
  Text lines;  // each followed by "#"
  long long count = 0;
};
Evaluation EvaluateExpressionParts(const Text& equation, const Text& base, long long places,
                                   bool showPlaceCalculation, bool showTallyCalculation,
                                   bool writeLines, WorkBudget* budget = nullptr);

}  // namespace jelk
