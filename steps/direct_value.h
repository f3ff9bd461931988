// The value of a step whose lines are hidden, worked out on the digits
// directly instead of by moving rows that no one sees, in exactly the form the
// rows give it: one digit for every place from the highest row down (so a
// difference or a product may begin with zeros), and every fractional digit.
#pragma once

#include "digits/natural.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// The value of first OP second ("+", "-" or "·") on two magnitudes signed "+",
// written behind sign, when both show flags are off and the base is "A"; false,
// with value untouched, when a line is shown, or the operands are not plain
// decimal numbers, or a difference would be negative: the rows then do the
// work. Spends one unit per digit operation.
// The same on magnitudes already read: result gets the digits and the places
// written before and after the point. False only for a negative difference,
// after the charge.
bool DirectMagnitude(DecimalMagnitude a, char16_t operation, DecimalMagnitude b, WorkBudget* budget,
                     DecimalMagnitude& result);

bool DirectStepValue(const Text& first, char16_t operation, const Text& second, const Text& sign,
                     bool showPlace, bool showTally, const Text& base, WorkBudget* budget,
                     Text& value);

}  // namespace jelk
