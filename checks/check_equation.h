// The chain of seventeen equation checks. Each routine gives the message of
// the first check that fails, or the empty text when all of them pass.
#pragma once

#include "text/text.h"

namespace jelk {

// Checks 1 to 17 in order on an equation from which the blanks are removed.
Text CheckEquation(const Text& equation);

// Checks 1 to 6: one "=", one "x", a number, the notation's characters only,
// and balanced parentheses in the whole equation and in each side.
Text CheckCountsAndCharacters(const Text& equation);

// Checks 7 to 11: an operation followed by at most one sign, at most one point
// in a number and never at its ends, the first and last item of each side, and
// at most one sign after an opening parenthesis or at the start of a side.
Text CheckSignsPointsAndEnds(const Text& equation);

// Checks 12 to 15: "(" before ")" in each side, the neighbours of numbers,
// operations and parentheses, no number alone in parentheses, the x never part
// of a number, and no single signed term in parentheses as a whole side.
Text CheckParenthesisNeighbours(const Text& equation);

// Checks 16 and 17: no double parentheses, and one kind of operation in each
// layer of a group, the deepest layer first.
Text CheckBracketStructure(const Text& equation);

}  // namespace jelk
