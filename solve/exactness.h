// How exact a solve's result is, and the line a front end shows for it.
#pragma once

#include "digits/error_bound.h"
#include "digits/signed_operation.h"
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

// How far a computed value may lie from the true one, and whether the true
// value lies at it or beyond it, away from zero, as it does for a value cut
// toward zero: the digits of such a value are the true value's, cut.
struct ValueError {
  ErrorBound bound;
  bool truncated = true;

  bool IsExact() const { return bound.IsZero(); }
};

// The exactness of a result shown as `shown`, with `places` fractional
// digits, formed from `value`, which lies within `error` of the true value.
// A shown digit counts as computed where the shown value, cut there, is the
// true value cut or rounded there.
Exactness ClassifyResult(const Text& value, const ValueError& error, const Text& shown,
                         long long places);

// The less exact of two results, for a result of several values: the fewer
// digits computed. Of two with as many, more places compute no more of the
// whole where powers limit either.
Exactness LeastExact(const Exactness& a, const Exactness& b);

// The errors of the values of +, −, · and : of two operands whose errors are
// ea and eb: the steps themselves are exact; a quotient's own error comes
// from the division step.
ValueError SumError(const NormalisedOperation& n, const Text& first, const ValueError& ea,
                    const ValueError& eb);
ValueError ProductError(const Text& a, const Text& b, const ValueError& ea, const ValueError& eb);
// The quotient a / b with its own error: unbounded when b's error reaches b.
ValueError QuotientError(const Text& a, const Text& b, const ValueError& ea, const ValueError& eb,
                         const ValueError& own);
// A value formed from one with the given error: what the forming cut off is
// added.
ValueError FormedError(const Text& value, const Text& formed, const ValueError& error);

// The line under the equation that says how exact the result is, in the
// window and on the page: empty for an exact result.
Text ExactnessLine(const Exactness& exactness);

}  // namespace jelk
