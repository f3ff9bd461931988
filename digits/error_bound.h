// How far a computed value may lie from the true one: an upper bound of a
// non-negative amount, m · 10^e. The exponent is a whole number, so that a
// bound spans every place the options allow and every length a number may
// have; m is held to about fifteen digits and every operation rounds it
// outwards, so that an upper bound is never below the true amount and a lower
// bound never above it. Only +, −, · and / of doubles are used, which every
// platform rounds alike: the same input gives the same bound everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/text.h"

namespace jelk {

class ErrorBound {
 public:
  // Zero: the value is exact.
  ErrorBound() = default;
  // No bound is known, as for a quotient by a divisor that may be zero.
  static ErrorBound Unbounded();
  // units · 10^place, for units from 0 to about 10^15.
  static ErrorBound Units(double units, long long place);
  // The magnitude of a signed decimal number, rounded up or down.
  static ErrorBound Above(TextView number);
  static ErrorBound Below(TextView number);

  bool IsZero() const { return !unbounded_ && m_ == 0; }
  bool IsUnbounded() const { return unbounded_; }

  ErrorBound Plus(const ErrorBound& other) const;
  ErrorBound Times(const ErrorBound& other) const;
  // This upper bound divided by a lower bound; unbounded when that is zero.
  ErrorBound Over(const ErrorBound& lower) const;
  // This lower bound less an upper bound, rounded down; zero when it is not
  // above it.
  ErrorBound LowerLess(const ErrorBound& upper) const;
  // Whether this is at most other (for upper bounds: safely so).
  bool AtMost(const ErrorBound& other) const;
  // The lowest place p with this ≤ 10^p: the digits of a value down to p are
  // within one unit of the true value's. Very low for zero, very high when
  // unbounded.
  long long LowestPlace() const;

  // m and e, for tests: the bound is m · 10^e, m from 1 to 10 (0 for zero).
  double Mantissa() const { return m_; }
  long long Exponent() const { return e_; }

 private:
  enum class Rounding { kUp, kDown };
  // m · 10^e with m brought to 1 to 10, rounded outwards unless m is exact
  // and needs no step by ten.
  static ErrorBound Normalised(double m, long long e, Rounding rounding, bool exact = false);
  static ErrorBound Read(TextView number, Rounding rounding);

  friend ErrorBound AboveUnits(const std::vector<std::uint8_t>& n, std::size_t fraction);

  double m_ = 0;
  long long e_ = 0;
  bool unbounded_ = false;
};

// |a − b| for two signed decimal numbers, worked out exactly and rounded up;
// unbounded when either is no such number.
ErrorBound Distance(TextView a, TextView b);

// |n| / 10^fraction rounded up, for the digits of a whole number.
ErrorBound AboveUnits(const std::vector<std::uint8_t>& n, std::size_t fraction);

}  // namespace jelk
