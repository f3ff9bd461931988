// The trials of a division's search worked out on numbers, for a division
// whose trail is hidden. A written trial evaluates y = F · b − a, cutting the
// product and the difference to M fractional digits as every value of the
// evaluation is cut, and compares y with zero; here the same comparison is
// made on whole numbers, one per trial, without writing the trial. The
// digits found make up the partial quotient.
#pragma once

#include <vector>

#include "digits/digit_string.h"
#include "digits/natural.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

class TrialArithmetic {
 public:
  // The dividend a and divisor b as the division step gets them ("+" and a
  // plain decimal number) and M, the intermediate places; false when they are
  // not such numbers or b is zero.
  bool Start(const Text& a, const Text& b, long long places, WorkBudget* budget);

  // The trial of the first phase, F = 10^k: how y compares with zero.
  Comparison CompareAtPlace(long long k);

  // The trials of the second phase, F = n + digit · 10^place with n the
  // digits settled so far. The places go down from the leading one, each
  // settled before the next; no place lies below −M and no digit below 0.
  Comparison CompareDigit(long long place, long long digit);
  void Settle(long long place, long long digit);

  // The partial quotient n as the evaluation writes it: its sign ("+" while
  // it is zero), its digits without leading zeros and M fractional digits.
  Text Quotient(const Text& sign) const;

 private:
  // A whole number with a sign; zero is never negative.
  struct Signed {
    bool negative = false;
    Natural magnitude;
  };
  // One bound Z of the second phase, worked down like a long division: w is
  // Z / 10^e less what the settled digits took away, cut to a whole number;
  // Z's digits below e are only known to be zero or not.
  struct Bound {
    Natural z;
    std::size_t lowestDigit = 0;  // the position of Z's lowest non-zero digit
    Signed w;
  };

  void MoveTo(std::size_t e);
  // digit · b: from the table for a digit, worked out into spare for
  // anything larger.
  const Natural& Multiple(long long digit, Natural& spare) const;
  // Whether digit · b · 10^e stays below what remains of Z.
  bool BelowRest(const Natural& product, const Bound& bound) const;

  WorkBudget* budget_ = nullptr;
  Natural b_;                       // b's digits without its point
  std::vector<Natural> multiples_;  // 0 · b to 9 · b
  long long bFraction_ = 0;         // b's fractional digits
  long long places_ = 0;            // M
  Natural floorX_;                  // a · 10^M cut to a whole number
  Natural ceilX_;                   // and raised to the next one
  // y is below zero while F · b · 10^M stays below low_ / 10^bFraction_, and
  // above zero from high_ / 10^bFraction_ on.
  Bound low_;
  Bound high_;
  bool digitsStarted_ = false;
  std::size_t e_ = 0;  // the current place plus M
  Natural n_;          // the partial quotient · 10^M, by positions
};

}  // namespace jelk
