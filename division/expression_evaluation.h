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

}  // namespace jelk
