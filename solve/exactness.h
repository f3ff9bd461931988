// How exact a solve's result is, and the line a front end shows for it.
#pragma once

#include "digits/error_bound.h"
#include "text/text.h"

namespace jelk {

struct Exactness {
  enum class Kind {
    kExact,              // the result is the true value
    kApproximate,        // every digit shown was computed: the true value cut or
                         // rounded at the shown places
    kDigitsNotComputed,  // digits are shown that were not computed
  };

  Kind kind = Kind::kExact;
  // kDigitsNotComputed: how many of the shown digits, from the first that is
  // not zero, were computed.
  long long computedDigits = 0;
  // kDigitsNotComputed: only powers and roots, which are computed to 15
  // digits, limit them, so that no option computes more.
  bool limitedByPowers = false;

  bool operator==(const Exactness&) const = default;
};

// The exactness of a result shown as `shown`, with `places` fractional
// digits, formed from `value`, which lies within `error` of the true value.
Exactness ClassifyResult(const Text& value, const ErrorBound& error, const Text& shown,
                         long long places);

// The errors of the values of +, − and · of two operands a and b that lie
// within ea and eb of the true ones: the steps themselves are exact.
ErrorBound SumError(const ErrorBound& ea, const ErrorBound& eb);
ErrorBound ProductError(const Text& a, const Text& b, const ErrorBound& ea, const ErrorBound& eb);
// How far a / b lies from the quotient of the true operands; unbounded when
// b's error reaches b.
ErrorBound QuotientOperandError(const Text& a, const Text& b, const ErrorBound& ea,
                                const ErrorBound& eb);

// The line under the equation that says how exact the result is, in the
// window and on the page: empty for an exact result.
Text ExactnessLine(const Exactness& exactness);

}  // namespace jelk
