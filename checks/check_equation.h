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

}  // namespace jelk
