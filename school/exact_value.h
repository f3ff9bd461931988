// Whether an expression without x is exactly zero, worked out in fractions of
// whole numbers of any length, so that 1:6+1:6-1:3 is zero although Jelk's
// places would write it as -0.001. The collection of x uses it to tell a
// coefficient that is zero from one that merely rounds to zero.
#pragma once

#include "school/expression.h"

namespace jelk {

enum class Zeroness {
  kZero,
  kNotZero,
  // No value (a quotient by zero), a root or a power that is not a whole
  // power, or past what is worked out cheaply.
  kUndecided,
};

Zeroness ExactZeroness(const Expression& expression);

}  // namespace jelk
