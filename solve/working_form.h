// The working form of an equation: every number, the unknown and every
// bracketed part becomes a group, a sign followed by "(", a body and ")", and
// every operation stands between two groups. The rearrangement, the
// calculation and the overview all read and write this notation.
#pragma once

#include "messages/refusal.h"
#include "text/text.h"

namespace jelk {

// The working form of a checked equation without blanks; never fails.
Text BuildWorkingForm(const Text& equation);

// The four phases of BuildWorkingForm, each on the result of the one before.
Text WrapSides(const Text& equation);
Text WrapNumbers(const Text& text);
Text RemoveDoubledParentheses(const Text& text);
Text InsertSigns(const Text& text);

// Whether a text follows the grammar of a working-form equation.
bool IsWellFormedWorkingForm(TextView workingForm);

// Why the rearrangement cannot read a working form (an empty side, a group
// directly beside a parenthesis, or an operation without a group on each side
// of it), or kNone.
Refusal FindWorkingFormRefusal(const Text& workingForm);

}  // namespace jelk
