// The normalisation of a signed operation into an operation on magnitudes.
#pragma once

#include "text/text.h"

namespace jelk {

// A signed operation as an operation on magnitudes: Normalise(-7, "+", +3) is
// +7, +3, "-" and the result sign "-". Both magnitudes are signed "+", except
// for a power or root, whose operands stay unsigned and whose sign is empty.
// A subtraction never has the larger magnitude second.
struct NormalisedOperation {
  Text first;
  Text second;
  Text operation;
  Text sign;
};
NormalisedOperation Normalise(const Text& a, const Text& op, const Text& b);

}  // namespace jelk
