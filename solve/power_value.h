// Powers and roots, computed in binary floating point and written back as a
// digit string.
#pragma once

#include "digits/error_bound.h"
#include "text/text.h"

namespace jelk {

// first "/" second is first to the power of second; first "\" second is the
// second-th root of first (first to the power of one divided by second). The
// caller refuses the root of a negative number before. A result that is not a
// finite number, as for 0/-1, gives "Ingen utfall.".
Text EvaluatePower(const Text& first, char16_t operation, const Text& second);

// How far the value of a power or root, as EvaluatePower wrote it, may lie
// from the true power of the true operands, which lie within their errors of
// first and second. Zero where the value is shown to be exact: for
// exponents (or root indices) of few digits, value^q equals first^p on the
// digits, p/q the exponent. Otherwise the floating-point evaluation and the 15
// digits written bound it; unbounded where an operand's error is too large
// for a bound.
ErrorBound PowerError(const Text& first, char16_t operation, const Text& second, const Text& value,
                      const ErrorBound& firstError, const ErrorBound& secondError);

// A finite number with up to 15 significant digits in plain decimal, never
// with an exponent, "+" in front unless negative: 1e20 is
// +100000000000000000000, and zero is +0.
Text WriteFloatingValue(double value);

// Reads a signed decimal number; numbers beyond the range of a double become
// infinite, and those too small for it zero.
double ReadFloatingValue(const Text& number);

}  // namespace jelk
