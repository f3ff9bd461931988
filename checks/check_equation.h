// The chain of seventeen equation checks. Each group gives the refusal of the
// first check that fails, or Refusal::kNone when all of them pass.
#pragma once

#include "messages/refusal.h"
#include "text/text.h"

namespace jelk {

// Checks 1 to 17 in order on an equation from which the blanks are removed:
// the rule that fired, or Refusal::kNone.
Refusal CheckEquation(const Text& equation);

// Checks 1 to 6: one "=", one "x", a number, the notation's characters only,
// and balanced parentheses in the whole equation and in each side.
Refusal CheckCountsAndCharacters(const Text& equation);

// Checks 7 to 11: an operation followed by at most one sign, at most one point
// in a number and never at its ends, the first and last item of each side, and
// at most one sign after an opening parenthesis or at the start of a side.
Refusal CheckSignsPointsAndEnds(const Text& equation);

// Checks 12 to 15: "(" before ")" in each side, the neighbours of numbers,
// operations and parentheses, no number alone in parentheses, the x never part
// of a number, and no single signed term in parentheses as a whole side.
Refusal CheckParenthesisNeighbours(const Text& equation);

// Checks 16 and 17: no double parentheses, and one kind of operation in each
// layer of a group, the deepest layer first.
Refusal CheckBracketStructure(const Text& equation);

}  // namespace jelk
