// The normalisation of a signed operation into an operation on magnitudes.
#pragma once

#include "text/text.h"

namespace jelk {

// NormaliseOperation(-7, "+", +3) is "+7#+3#-#-#": first operand, second
// operand (both magnitudes signed "+"), the operation to run on them and the
// sign of its result. A subtraction never has the larger magnitude second.
Text NormaliseOperation(const Text& a, const Text& op, const Text& b);

// The same as data: the two magnitudes, the operation and the result sign
// (empty for a power or root, whose operands stay unsigned magnitudes).
struct NormalisedOperation {
  Text first;
  Text second;
  Text operation;
  Text sign;
};
NormalisedOperation Normalise(const Text& a, const Text& op, const Text& b);

}  // namespace jelk
