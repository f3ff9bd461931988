/*
 * Works an expression tree out recursively as one signed fraction of two naturals, then asks only
 * whether the numerator is empty. A chain is folded from its first operand, each step building a
 * new fraction. Giving up travels upward as an empty optional: an x, a quotient by zero, a power
 * it does not take or an exceeded bound makes the whole answer undecided. One evaluator serves one
 * expression, because the count of digit work runs on from step to step.
 */
#include "school/exact_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "digits/natural.h"

namespace jelk {
namespace {

// Fractions are not reduced: a sum's denominator is the product of its
// operands', so these bound both what a fraction holds and the digit
// operations of the whole evaluation.
constexpr std::size_t kLongestNatural = 1000;
constexpr std::uint64_t kMostDigitOperations = 20'000'000;
// The greatest whole exponent a power is worked out for.
constexpr std::uint64_t kLargestExponent = 64;

struct Fraction {
  bool negative = false;
  Natural numerator;  // empty for zero
  Natural denominator{1};

  bool IsZero() const { return numerator.empty(); }
};

Natural One() { return Natural{1}; }

class Evaluator {
 public:
  std::optional<Fraction> Value(const Expression& e) {
    switch (e.kind) {
      case Expression::Kind::kNumber:
        return Number(e.number);
      case Expression::Kind::kUnknown:
        return std::nullopt;
      case Expression::Kind::kNegation: {
        std::optional<Fraction> value = Value(e.operands.front());
        // This can leave a zero with a minus. IsZero looks at the numerator alone, and Power tests
        // times, so that an exponent of minus zero still gives one.
        if (value) value->negative = !value->negative;
        return value;
      }
      case Expression::Kind::kChain:
        break;
    }
    std::optional<Fraction> value = Value(e.operands.front());
    for (std::size_t k = 1; value && k < e.operands.size(); ++k) {
      const std::optional<Fraction> operand = Value(e.operands[k]);
      if (!operand) return std::nullopt;
      value = Combined(*value, e.links[k - 1].operation, *operand);
    }
    return value;
  }

 private:
  static Fraction Number(const Text& digits) {
    Fraction number;
    number.numerator = ReadNatural(digits);
    const std::size_t point = digits.find(u'.');
    // 12.5 has four characters with the point at 2, so places is 4-2-1=1, the digits after the
    // point.
    const std::size_t places = point == Text::npos ? 0 : digits.size() - point - 1;
    number.denominator = Shifted(One(), places);
    return number;
  }

  std::optional<Fraction> Combined(const Fraction& a, Operation operation, const Fraction& b) {
    switch (operation) {
      case Operation::kAdd:
        return Added(a, b, false);
      case Operation::kSubtract:
        return Added(a, b, true);
      case Operation::kMultiply:
        return Made(a.negative != b.negative, Times(a.numerator, b.numerator),
                    Times(a.denominator, b.denominator));
      case Operation::kDivide:
        if (b.IsZero()) return std::nullopt;
        return Made(a.negative != b.negative, Times(a.numerator, b.denominator),
                    Times(a.denominator, b.numerator));
      case Operation::kPower:
        return Power(a, b);
      case Operation::kRoot:
        break;
    }
    return std::nullopt;
  }

  std::optional<Fraction> Added(const Fraction& a, const Fraction& b, bool subtract) {
    const Natural left = Times(a.numerator, b.denominator);
    const Natural right = Times(b.numerator, a.denominator);
    const Natural denominator = Times(a.denominator, b.denominator);
    // Subtracting is adding b with its sign flipped. For 1:2-3:4 left is 4 and right is 6, now
    // negative; the signs differ and right is larger, so the result is minus 2 over 8.
    const bool rightNegative = b.negative != subtract;
    if (a.negative == rightNegative) return Made(a.negative, jelk::Sum(left, right), denominator);
    if (Compare(left, right) >= 0) return Made(a.negative, Difference(left, right), denominator);
    return Made(rightNegative, Difference(right, left), denominator);
  }

  // A whole exponent only: any other power may be irrational.
  std::optional<Fraction> Power(const Fraction& base, const Fraction& exponent) {
    // The denominator must itself be one: an exponent 4:2 stays 4 over 2 and is undecided,
    // although its value is whole.
    if (Compare(exponent.denominator, One()) != 0 || exponent.numerator.size() > 2) {
      return std::nullopt;
    }
    std::uint64_t times = 0;
    for (std::size_t k = exponent.numerator.size(); k > 0; --k) {
      // Digits lie lowest first, so the loop starts at the last: 12 gives 1, then 1*10+2.
      times = times * 10 + exponent.numerator[k - 1];
    }
    if (times > kLargestExponent) return std::nullopt;
    // A negative exponent turns the power over below, which for a zero base would put zero in the
    // denominator.
    if (exponent.negative && base.IsZero() && times > 0) return std::nullopt;
    std::optional<Fraction> power = Fraction{false, One(), One()};
    for (std::uint64_t k = 0; power && k < times; ++k) {
      power = Made(power->negative != base.negative, Times(power->numerator, base.numerator),
                   Times(power->denominator, base.denominator));
    }
    if (!power || !exponent.negative || times == 0) return power;
    return Made(power->negative, power->denominator, power->numerator);
  }

  Natural Times(const Natural& a, const Natural& b) {
    // The cost is added before multiplying, so a product past the limit is never started. Two
    // factors of 1000 digits cost 1,002,000, so nineteen such products fit. The empty result past
    // the limit looks like zero; callers must pass it to Made, which checks spent_ and gives up.
    spent_ += static_cast<std::uint64_t>(a.size()) * b.size() + a.size() + b.size();
    if (spent_ > kMostDigitOperations) return {};
    return Product(a, b);
  }

  // Nothing past the bounds: the evaluation gives up.
  std::optional<Fraction> Made(bool negative, Natural numerator, Natural denominator) {
    if (spent_ > kMostDigitOperations || numerator.size() > kLongestNatural ||
        denominator.size() > kLongestNatural) {
      return std::nullopt;
    }
    // Zero loses its sign here. The braces are evaluated left to right, so numerator is tested
    // before it is moved from.
    return Fraction{negative && !numerator.empty(), std::move(numerator), std::move(denominator)};
  }

  std::uint64_t spent_ = 0;
};

}  // namespace

Zeroness ExactZeroness(const Expression& expression) {
  Evaluator evaluator;
  const std::optional<Fraction> value = evaluator.Value(expression);
  if (!value) return Zeroness::kUndecided;
  return value->IsZero() ? Zeroness::kZero : Zeroness::kNotZero;
}

}  // namespace jelk
