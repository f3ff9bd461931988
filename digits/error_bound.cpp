#include "digits/error_bound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "digits/digit_string.h"
#include "digits/natural.h"

namespace jelk {
namespace {

// Each operation on the mantissas is off by at most a few units in the last
// place of a double; moving the result outwards by this much covers them.
constexpr double kOutwards = 1.0 / (1LL << 48);

// Ten to the powers 0 to -30. A term that lies more places below the other
// than that is covered by the outward rounding of the sum.
constexpr int kAlignedPlaces = 30;
double PowerOfTenBelow(long long places) {
  static constexpr double kPowers[kAlignedPlaces + 1] = {
      1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10,
      1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21,
      1e-22, 1e-23, 1e-24, 1e-25, 1e-26, 1e-27, 1e-28, 1e-29, 1e-30};
  return kPowers[places];
}

// A mantissa of up to fifteen digits holds exactly in a double.
constexpr int kMantissaDigits = 15;

}  // namespace

ErrorBound ErrorBound::Unbounded() {
  ErrorBound bound;
  bound.unbounded_ = true;
  return bound;
}

ErrorBound ErrorBound::Units(double units, long long place) {
  return Normalised(units, place, Rounding::kUp, true);
}

ErrorBound ErrorBound::Normalised(double m, long long e, Rounding rounding, bool exact) {
  if (!(m > 0)) return ErrorBound();
  if (!std::isfinite(m)) return rounding == Rounding::kUp ? Unbounded() : ErrorBound();
  const double outwards = rounding == Rounding::kUp ? 1 + kOutwards : 1 - kOutwards;
  // Each step by ten rounds once more; the outward step after each covers it.
  while (m >= 10) {
    m = m / 10 * outwards;
    ++e;
    exact = false;
  }
  while (m < 1) {
    m = m * 10 * outwards;
    --e;
    exact = false;
  }
  ErrorBound bound;
  bound.m_ = exact ? m : m * outwards;
  bound.e_ = e;
  if (bound.m_ >= 10) {
    bound.m_ = bound.m_ / 10 * outwards;
    ++bound.e_;
  } else if (bound.m_ < 1) {
    bound.m_ = bound.m_ * 10 * outwards;
    --bound.e_;
  }
  return bound;
}

ErrorBound ErrorBound::Read(TextView number, Rounding rounding) {
  const std::size_t point = std::min(number.find(u'.'), number.size());
  std::uint64_t digits = 0;
  int taken = 0;
  long long firstPlace = 0;
  bool restNotZero = false;
  for (std::size_t k = 0; k < number.size(); ++k) {
    const int value = SymbolValue(number[k]);
    if (value < 0) continue;
    if (taken == 0 && value == 0) continue;
    if (taken == kMantissaDigits) {
      restNotZero = restNotZero || value != 0;
      continue;
    }
    if (taken == 0) {
      firstPlace =
          k < point ? static_cast<long long>(point - k) - 1 : -static_cast<long long>(k - point);
    }
    // Symbols above nine (from the steps' tallies) only make the number
    // larger than its first digits say; the sum stays well within 2^53.
    digits = digits * 10 + static_cast<std::uint64_t>(value);
    ++taken;
  }
  // The rest is below two units of the last digit taken.
  if (restNotZero && rounding == Rounding::kUp) digits += 2;
  // Without its zeros at the end, a number such as 1 or 0.5 stays exact.
  long long lowest = firstPlace - taken + 1;
  while (digits != 0 && digits % 10 == 0) {
    digits /= 10;
    ++lowest;
  }
  return Normalised(static_cast<double>(digits), lowest, rounding, true);
}

ErrorBound ErrorBound::Above(TextView number) { return Read(number, Rounding::kUp); }

ErrorBound ErrorBound::Below(TextView number) { return Read(number, Rounding::kDown); }

ErrorBound ErrorBound::Plus(const ErrorBound& other) const {
  if (unbounded_ || other.unbounded_) return Unbounded();
  if (IsZero()) return other;
  if (other.IsZero()) return *this;
  const ErrorBound& high = e_ >= other.e_ ? *this : other;
  const ErrorBound& low = e_ >= other.e_ ? other : *this;
  const long long below = high.e_ - low.e_;
  const double sum = below > kAlignedPlaces ? high.m_ : high.m_ + low.m_ * PowerOfTenBelow(below);
  return Normalised(sum, high.e_, Rounding::kUp);
}

ErrorBound ErrorBound::Times(const ErrorBound& other) const {
  if (IsZero() || other.IsZero()) return ErrorBound();
  if (unbounded_ || other.unbounded_) return Unbounded();
  return Normalised(m_ * other.m_, e_ + other.e_, Rounding::kUp);
}

ErrorBound ErrorBound::Over(const ErrorBound& lower) const {
  if (IsZero()) return ErrorBound();
  if (unbounded_ || lower.IsZero()) return Unbounded();
  if (lower.unbounded_) return ErrorBound();
  return Normalised(m_ / lower.m_, e_ - lower.e_, Rounding::kUp);
}

ErrorBound ErrorBound::LowerLess(const ErrorBound& upper) const {
  if (upper.unbounded_ || IsZero()) return ErrorBound();
  if (upper.IsZero()) return *this;
  if (upper.e_ > e_) return ErrorBound();
  const long long below = e_ - upper.e_;
  const double taken =
      below > kAlignedPlaces ? 0 : upper.m_ * PowerOfTenBelow(below) * (1 + kOutwards);
  return Normalised(m_ * (1 - kOutwards) - taken, e_, Rounding::kDown);
}

bool ErrorBound::AtMost(const ErrorBound& other) const {
  if (other.unbounded_ || IsZero()) return true;
  if (unbounded_ || other.IsZero()) return false;
  return e_ != other.e_ ? e_ < other.e_ : m_ <= other.m_;
}

long long ErrorBound::LowestPlace() const {
  constexpr long long kFar = std::numeric_limits<long long>::max() / 4;
  if (IsZero()) return -kFar;
  if (unbounded_) return kFar;
  return m_ == 1 ? e_ : e_ + 1;
}

namespace {

// A signed decimal number: its sign and magnitude.
bool ReadSigned(TextView number, bool& negative, DecimalMagnitude& magnitude) {
  negative = !number.empty() && number.front() == u'-';
  if (!number.empty() && IsOneOf(number.front(), u"+-")) number.remove_prefix(1);
  return ReadDecimalDigits(number, magnitude);
}

}  // namespace

ErrorBound AboveUnits(const Natural& n, std::size_t fraction) {
  // The first fifteen digits, the most significant last in n, and one unit
  // more when any digit after them is not zero.
  std::uint64_t digits = 0;
  std::size_t taken = 0;
  std::size_t k = n.size();
  for (; k > 0 && taken < static_cast<std::size_t>(kMantissaDigits); --k, ++taken) {
    digits = digits * 10 + n[k - 1];
  }
  if (std::any_of(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(k),
                  [](std::uint8_t d) { return d != 0; })) {
    ++digits;
  }
  long long lowest = static_cast<long long>(k) - static_cast<long long>(fraction);
  while (digits != 0 && digits % 10 == 0) {
    digits /= 10;
    ++lowest;
  }
  return ErrorBound::Normalised(static_cast<double>(digits), lowest, ErrorBound::Rounding::kUp,
                                true);
}

ErrorBound Distance(TextView a, TextView b) {
  bool aNegative = false;
  bool bNegative = false;
  DecimalMagnitude am;
  DecimalMagnitude bm;
  if (!ReadSigned(a, aNegative, am) || !ReadSigned(b, bNegative, bm)) {
    return ErrorBound::Unbounded();
  }
  if (aNegative == bNegative && CompareValues(am, bm) == 0) return ErrorBound();
  const std::size_t fraction = std::max(am.fraction, bm.fraction);
  const Natural x = AtFraction(am, fraction);
  const Natural y = AtFraction(bm, fraction);
  // Opposite signs (a zero either way included) lie the sum apart.
  if (aNegative != bNegative) return AboveUnits(Sum(x, y), fraction);
  return AboveUnits(Compare(x, y) >= 0 ? Difference(x, y) : Difference(y, x), fraction);
}

}  // namespace jelk
