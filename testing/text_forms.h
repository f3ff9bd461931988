// The text forms of the tally and the place list: their arguments and results
// as single texts, as the worked examples of the original routines state them.
// The core works on typed values; these serve the tests that pin such a text.
#pragma once

#include <vector>

#include "steps/place_rows.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// The operation word of the additions inside a multiplication: an addition
// whose value is always a decimal count, never a letter digit.
inline constexpr TextView kCountAddition = u"tilleggjingvedgonging";

// TallyStepText(+5, "+", +3) is "+8 " followed by its lines, each followed by
// "#".
Text TallyStepText(const Text& a, const Text& op, const Text& b, WorkBudget* budget = nullptr);

// The place list of two signed operands: one row per digit of the first and
// then of the second, column 1 base "/" exponent, column 2 the digit.
// BuildPlaceList(+12, +3, A) is #1,1¤A/1#2,1¤A/0#3,1¤A/0#1,2¤1#2,2¤2#3,2¤3#.
Text BuildPlaceList(const Text& first, const Text& second, const Text& base);
// The rows of a place list, row 1 first; reading it costs its length.
std::vector<PlaceRow> ReadPlaceRows(const Text& placeList, WorkBudget* budget = nullptr);

}  // namespace jelk
