// The tally step as the operation steps run it: with its calculation text
// when that is shown, or as a value found by counting alone, so that no
// stroke text is built for lines that nobody reads.
#pragma once

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// The operation word of the additions inside a multiplication: an addition
// whose value is always a decimal count, never a letter digit.
inline constexpr TextView kCountAddition = u"tilleggjingvedgonging";

// TallyStep with its strokes counted on the budget before they are built.
Text TallyStepWithin(const Text& a, const Text& op, const Text& b, WorkBudget* budget);

// The value of TallyStep(a, op, b), sign and digits, without its lines.
Text TallyValue(const Text& a, const Text& op, const Text& b, WorkBudget* budget);

// The value of TallyStep(a, op, b); when show is true its calculation text is
// appended to calculation as well.
Text RunTally(const Text& a, const Text& op, const Text& b, bool show, Text& calculation,
              WorkBudget* budget);

}  // namespace jelk
