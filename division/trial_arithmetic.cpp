#include "division/trial_arithmetic.h"

namespace jelk {
namespace {

Natural Slice(const Natural& n, std::size_t from) {
  return from < n.size() ? Natural(n.begin() + static_cast<std::ptrdiff_t>(from), n.end())
                         : Natural();
}

Natural One() { return Natural{1}; }

std::size_t LowestDigit(const Natural& n) {
  std::size_t k = 0;
  while (k < n.size() && n[k] == 0) ++k;
  return k;
}

// b · 10^shift cut to a whole number, compared with x; one unit per digit
// compared.
int CompareShifted(const Natural& b, long long shift, const Natural& x, WorkBudget* budget) {
  const long long length = std::max(0LL, static_cast<long long>(b.size()) + shift);
  if (length != static_cast<long long>(x.size())) {
    return length > static_cast<long long>(x.size()) ? 1 : -1;
  }
  for (long long i = length - 1; i >= 0; --i) {
    Spend(budget, 1);
    const long long j = i - shift;
    const int digit = j >= 0 && j < static_cast<long long>(b.size()) ? b[j] : 0;
    if (digit != x[i]) return digit > x[i] ? 1 : -1;
  }
  return 0;
}

}  // namespace

bool TrialArithmetic::Start(const Text& a, const Text& b, long long places, WorkBudget* budget) {
  DecimalMagnitude dividend;
  DecimalMagnitude divisor;
  if (places < 0 || !ReadDecimalMagnitude(a, dividend) || !ReadDecimalMagnitude(b, divisor) ||
      divisor.digits.empty()) {
    return false;
  }
  budget_ = budget;
  places_ = places;
  b_ = std::move(divisor.digits);
  bFraction_ = static_cast<long long>(divisor.fraction);
  multiples_.assign(1, Natural());
  for (int digit = 1; digit <= 9; ++digit) multiples_.push_back(Sum(multiples_.back(), b_));
  const std::size_t m = static_cast<std::size_t>(places);
  Spend(budget_, dividend.digits.size() + m + b_.size() + divisor.fraction);

  // X = a · 10^M; the evaluation cuts a difference T − a to M places, so y
  // is zero there unless T and X lie a whole unit apart.
  if (m >= dividend.fraction) {
    floorX_ = Shifted(std::move(dividend.digits), m - dividend.fraction);
    ceilX_ = floorX_;
  } else {
    const std::size_t cut = dividend.fraction - m;
    floorX_ = Slice(dividend.digits, cut);
    ceilX_ = LowestDigit(dividend.digits) < cut ? Sum(floorX_, One()) : floorX_;
  }
  // With T = F · b · 10^M cut to a whole number: y < 0 when T < floor(X),
  // y > 0 when T > ceil(X), that is F · b · 10^M · 10^β reaching
  // (ceil(X) + 1) · 10^β.
  low_.z = Shifted(floorX_, divisor.fraction);
  high_.z = Shifted(Sum(ceilX_, One()), divisor.fraction);
  low_.lowestDigit = LowestDigit(low_.z);
  high_.lowestDigit = LowestDigit(high_.z);
  return true;
}

Comparison TrialArithmetic::CompareAtPlace(long long k) {
  Spend(budget_, 1);
  // T = 10^k · b · 10^M cut to a whole number: b's digits shifted.
  const long long shift = k + places_ - bFraction_;
  if (CompareShifted(b_, shift, floorX_, budget_) < 0) return Comparison::kLess;
  if (CompareShifted(b_, shift, ceilX_, budget_) > 0) return Comparison::kGreater;
  return Comparison::kEqual;
}

void TrialArithmetic::MoveTo(std::size_t e) {
  if (!digitsStarted_) {
    digitsStarted_ = true;
    e_ = e;
    n_.assign(e + 1, 0);
    for (Bound* bound : {&low_, &high_}) bound->w = Signed{false, Slice(bound->z, e)};
    return;
  }
  // Each place lower brings down the next digit of Z, as a long division does.
  for (; e_ > e; --e_) {
    for (Bound* bound : {&low_, &high_}) {
      Spend(budget_, bound->w.magnitude.size() + 1);
      const std::uint8_t next = e_ - 1 < bound->z.size() ? bound->z[e_ - 1] : 0;
      Natural& w = bound->w.magnitude;
      w = Shifted(std::move(w), 1);
      if (bound->w.negative) {
        w = Difference(w, Natural{next});
      } else if (next != 0) {
        if (w.empty()) w.push_back(0);
        w[0] = next;
      }
    }
  }
}

const Natural& TrialArithmetic::Multiple(long long digit, Natural& spare) const {
  if (digit >= 0 && digit <= 9) return multiples_[static_cast<std::size_t>(digit)];
  spare = Product(b_, ReadNatural(DecimalText(digit)));
  return spare;
}

bool TrialArithmetic::BelowRest(const Natural& product, const Bound& bound) const {
  // product · 10^e < w · 10^e + (Z's digits below e)
  if (bound.w.negative) return false;
  const int c = Compare(product, bound.w.magnitude);
  return c < 0 || (c == 0 && !bound.z.empty() && bound.lowestDigit < e_);
}

Comparison TrialArithmetic::CompareDigit(long long place, long long digit) {
  MoveTo(static_cast<std::size_t>(place + places_));
  Spend(budget_, b_.size() + 1);
  Natural spare;
  const Natural& product = Multiple(digit, spare);
  if (BelowRest(product, low_)) return Comparison::kLess;
  if (!BelowRest(product, high_)) return Comparison::kGreater;
  return Comparison::kEqual;
}

void TrialArithmetic::Settle(long long place, long long digit) {
  MoveTo(static_cast<std::size_t>(place + places_));
  Spend(budget_, 2 * b_.size() + 1);
  Natural spare;
  const Natural& product = Multiple(digit, spare);
  for (Bound* bound : {&low_, &high_}) {
    Signed& w = bound->w;
    if (w.negative) {
      w.magnitude = Sum(w.magnitude, product);
    } else if (Compare(w.magnitude, product) >= 0) {
      w.magnitude = Difference(w.magnitude, product);
    } else {
      w = Signed{true, Difference(product, w.magnitude)};
    }
  }
  // The digit goes in at its place; a carry would only come from a digit
  // above nine.
  unsigned long long carry = static_cast<unsigned long long>(digit);
  for (std::size_t k = e_; carry > 0; ++k) {
    if (k == n_.size()) n_.push_back(0);
    carry += n_[k];
    n_[k] = static_cast<std::uint8_t>(carry % 10);
    carry /= 10;
  }
}

Text TrialArithmetic::Quotient(const Text& sign) const {
  Natural n = n_;
  while (!n.empty() && n.back() == 0) n.pop_back();
  Text out = n.empty() ? Text(u"+") : sign;
  AppendNatural(out, n, 0, static_cast<std::size_t>(places_));
  return out;
}

}  // namespace jelk
