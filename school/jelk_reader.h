// Jelk's notation read into the tree, so that the reading under the field can
// write what Jelk will solve in ordinary typography.
#pragma once

#include <optional>

#include "school/expression.h"
#include "text/text.h"

namespace jelk {

// Reads an equation, blanks removed, that passes the seventeen checks. Gives
// nothing where it still is not Jelk's grammar (a number beside a bracket
// with no operation between them, an empty side) or nests deeper than
// kDeepestNesting. A layer is a chain worked out from the left, as the
// calculation does, and a sign belongs to the operand it stands before.
std::optional<Equation> ReadJelkNotation(TextView equation);

}  // namespace jelk
