// x on both sides: seeded random linear equations in school notation, with
// brackets, quotients by numbers, decimals and negative terms. Each is
// collected into one x and solved; the result must be the exact solution,
// worked out here in fractions, within the accuracy that the options imply
// for the collected equation's arithmetic, or a refusal of the
// approximation's options. Where x drops out, the result is exactly "Alle
// tall." or "Ingen utfall.".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checks/check_equation.h"
#include "school/jelk_reader.h"
#include "school/school_notation.h"
#include "solve/solve_command.h"

namespace jelk {
namespace {

// A fraction of small whole numbers, always in lowest terms.
struct Fraction {
  std::int64_t top = 0;
  std::int64_t bottom = 1;
};

Fraction Reduced(std::int64_t top, std::int64_t bottom) {
  if (bottom < 0) {
    top = -top;
    bottom = -bottom;
  }
  const std::int64_t divisor = std::gcd(top, bottom);
  return {top / divisor, bottom / divisor};
}
Fraction operator+(Fraction a, Fraction b) {
  return Reduced(a.top * b.bottom + b.top * a.bottom, a.bottom * b.bottom);
}
Fraction operator-(Fraction a) { return {-a.top, a.bottom}; }
Fraction operator-(Fraction a, Fraction b) { return a + -b; }
Fraction operator*(Fraction a, Fraction b) { return Reduced(a.top * b.top, a.bottom * b.bottom); }
Fraction operator/(Fraction a, Fraction b) { return Reduced(a.top * b.bottom, a.bottom * b.top); }
double ValueOf(Fraction f) { return static_cast<double>(f.top) / static_cast<double>(f.bottom); }

// A number as school writes it, and its value.
struct Number {
  const char* text;
  Fraction value;
};

const Number kFactors[] = {{"2", {2, 1}},    {"3", {3, 1}},   {"4", {4, 1}},   {"5", {5, 1}},
                           {"7", {7, 1}},    {"12", {12, 1}}, {"0,5", {1, 2}}, {"1,5", {3, 2}},
                           {"0,25", {1, 4}}, {"2,4", {12, 5}}};
const Number kNumbers[] = {{"1", {1, 1}},   {"2", {2, 1}},   {"3", {3, 1}},   {"5", {5, 1}},
                           {"6", {6, 1}},   {"9", {9, 1}},   {"10", {10, 1}}, {"12", {12, 1}},
                           {"0,5", {1, 2}}, {"2,5", {5, 2}}, {"0,2", {1, 5}}};
const Number kDivisors[] = {{"2", {2, 1}}, {"3", {3, 1}}, {"4", {4, 1}},
                            {"5", {5, 1}}, {"6", {6, 1}}, {"8", {8, 1}}};

// A side as a pupil writes it, and its value: a·x + b.
struct Side {
  std::string text;
  Fraction a;
  Fraction b;
  bool withUnknown = false;
};

int Pick(std::mt19937& random, int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

template <typename T, std::size_t n>
const T& PickOf(std::mt19937& random, const T (&items)[n]) {
  return items[Pick(random, static_cast<int>(n))];
}

// ax with a factor or without one.
Side UnknownTerm(std::mt19937& random) {
  if (Pick(random, 3) == 0) return {"x", {1, 1}, {0, 1}, true};
  const Number& factor = PickOf(random, kFactors);
  return {std::string(factor.text) + "x", factor.value, {0, 1}, true};
}

// ax+b, ax-b or b-ax.
Side Bracket(std::mt19937& random) {
  const Side unknown = UnknownTerm(random);
  const Number& number = PickOf(random, kNumbers);
  switch (Pick(random, 3)) {
    case 0:
      return {unknown.text + "+" + number.text, unknown.a, number.value, true};
    case 1:
      return {unknown.text + "-" + number.text, unknown.a, -number.value, true};
    default:
      return {std::string(number.text) + "-" + unknown.text, -unknown.a, number.value, true};
  }
}

// One term: a number, ax, a factor times a bracket, a bracket, x or a
// bracket divided by a number.
Side Term(std::mt19937& random) {
  switch (Pick(random, 6)) {
    case 0:
    case 1: {
      const Number& number = PickOf(random, kNumbers);
      return {number.text, {0, 1}, number.value, false};
    }
    case 2:
      return UnknownTerm(random);
    case 3: {
      const Number& factor = PickOf(random, kFactors);
      const Side inner = Bracket(random);
      return {std::string(factor.text) + "(" + inner.text + ")", factor.value * inner.a,
              factor.value * inner.b, true};
    }
    case 4: {
      const Side inner = Bracket(random);
      return {"(" + inner.text + ")", inner.a, inner.b, true};
    }
    default: {
      const Number& divisor = PickOf(random, kDivisors);
      if (Pick(random, 2) == 0) {
        return {"x/" + std::string(divisor.text), Fraction{1, 1} / divisor.value, {0, 1}, true};
      }
      const Side inner = Bracket(random);
      return {"(" + inner.text + ")/" + divisor.text, inner.a / divisor.value,
              inner.b / divisor.value, true};
    }
  }
}

// One to four terms joined by plus and minus, at least one with x.
Side RandomSide(std::mt19937& random) {
  Side side;
  const int terms = 1 + Pick(random, 4);
  for (int k = 0; k < terms || !side.withUnknown; ++k) {
    const Side term = Term(random);
    const bool minus = Pick(random, 3) == 0;
    if (k > 0 || minus) side.text += minus ? (Pick(random, 4) == 0 ? "−" : "-") : "+";
    side.text += term.text;
    side.a = minus ? side.a - term.a : side.a + term.a;
    side.b = minus ? side.b - term.b : side.b + term.b;
    side.withUnknown = side.withUnknown || term.withUnknown;
  }
  return side;
}

// A value, and how far the arithmetic of the options may have taken it from
// the true one: an interval.
struct Interval {
  double low = 0;
  double high = 0;
  bool bounded = true;
};

Interval Widened(Interval v, double error) { return {v.low - error, v.high + error, v.bounded}; }

// The accuracy of the options: each result formed to `places` fractional
// digits (cut, not rounded), a quotient approximated to `count` places, none
// below `smallest`. Every bound counts twice, to leave room for how a result
// is formed.
struct Accuracy {
  int places = 3;
  int count = 3;
  int smallest = -2;

  double Formed() const { return 2 * std::pow(10.0, -places); }
  double Quotient(const Interval& q) const {
    const double largest = std::max(std::abs(q.low), std::abs(q.high));
    const double lead = largest > 0 ? std::floor(std::log10(largest)) : 0;
    return 2 * (std::pow(10.0, lead - count + 1) + std::pow(10.0, smallest)) + Formed();
  }
};

Interval Combined(Interval a, Operation operation, Interval b, const Accuracy& accuracy) {
  if (!a.bounded || !b.bounded) return {0, 0, false};
  Interval r;
  switch (operation) {
    case Operation::kAdd:
      r = {a.low + b.low, a.high + b.high};
      break;
    case Operation::kSubtract:
      r = {a.low - b.high, a.high - b.low};
      break;
    case Operation::kMultiply:
    case Operation::kDivide: {
      if (operation == Operation::kDivide) {
        if (b.low <= 0 && b.high >= 0) return {0, 0, false};
        b = {1 / b.high, 1 / b.low};
      }
      const double products[] = {a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
      r = {*std::min_element(std::begin(products), std::end(products)),
           *std::max_element(std::begin(products), std::end(products))};
      if (operation == Operation::kDivide) return Widened(r, accuracy.Quotient(r));
      break;
    }
    default:
      return {0, 0, false};
  }
  return Widened(r, accuracy.Formed());
}

// What Jelk's arithmetic may make of an expression of Jelk's form.
Interval Evaluate(const Expression& e, const Accuracy& accuracy) {
  switch (e.kind) {
    case Expression::Kind::kNumber: {
      const double value = std::stod(ToUtf8(e.number));
      return {value, value};
    }
    case Expression::Kind::kNegation: {
      const Interval v = Evaluate(e.operands[0], accuracy);
      return {-v.high, -v.low, v.bounded};
    }
    case Expression::Kind::kUnknown:
      return {0, 0, false};
    case Expression::Kind::kChain:
      break;
  }
  Interval value = Evaluate(e.operands[0], accuracy);
  for (std::size_t k = 1; k < e.operands.size(); ++k) {
    value = Combined(value, e.links[k - 1].operation, Evaluate(e.operands[k], accuracy), accuracy);
  }
  return value;
}

// The line under the last "Utfall:", without its "x=".
std::string StatedResult(const SolveOutcome& outcome) {
  const std::vector<Text> lines = outcome.Lines();
  const auto label = std::find(lines.rbegin(), lines.rend(), u"Utfall:");
  return ToUtf8(*(label - 1)).substr(2);
}

bool IsApproximationRefusal(Refusal refusal) {
  return refusal == Refusal::kSmallestPlaceTooLarge || refusal == Refusal::kLargestPlaceTooSmall ||
         refusal == Refusal::kTooFewIntermediatePlaces;
}

struct Tally {
  int solved = 0;
  int checked = 0;
  int dropsOut = 0;
  int refused = 0;
};

void CheckAgainstFractions(const Side& left, const Side& right, const SolveOptions& options,
                           const Accuracy& accuracy, Tally& tally) {
  const std::string typed = left.text + "=" + right.text;
  SCOPED_TRACE(typed);
  const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(typed));
  ASSERT_TRUE(translation.Translated()) << ToUtf8(translation.Reason());
  ASSERT_FALSE(translation.collectionBlock.empty());
  ASSERT_EQ(CheckEquation(translation.jelkForm), Refusal::kNone);
  SCOPED_TRACE(ToUtf8(translation.jelkForm));
  const SolveOutcome outcome = SolveEquation(translation.jelkForm, options);
  if (outcome.kind != SolveOutcome::Kind::kLines) {
    EXPECT_TRUE(IsApproximationRefusal(outcome.refusal)) << ToUtf8(outcome.message);
    ++tally.refused;
    return;
  }
  ++tally.solved;
  const std::string stated = StatedResult(outcome);
  const Fraction coefficient = left.a - right.a;
  const Fraction numbers = right.b - left.b;
  if (coefficient.top == 0) {
    ++tally.dropsOut;
    EXPECT_EQ(stated, numbers.top == 0 ? "Alle tall." : "Ingen utfall.");
    return;
  }
  // Where Jelk's places could make the coefficient zero, they imply nothing
  // about the result.
  const std::optional<Equation> read = ReadJelkNotation(translation.jelkForm);
  ASSERT_TRUE(read.has_value());
  Interval x = Combined(Evaluate(read->right, accuracy), Operation::kDivide,
                        Evaluate(read->left.operands[0], accuracy), accuracy);
  if (!x.bounded) return;
  ++tally.checked;
  const double truth = ValueOf(numbers / coefficient);
  ASSERT_TRUE(x.low <= truth && truth <= x.high) << "the bounds miss the truth " << truth;
  const double value = std::stod(stated);
  EXPECT_TRUE(x.low <= value && value <= x.high)
      << "stated " << stated << ", true " << truth << ", bounds " << x.low << " to " << x.high;
}

void RunRandomEquations(unsigned seed, const SolveOptions& options, const Accuracy& accuracy,
                        const char* name) {
  std::mt19937 random(seed);
  Tally tally;
  for (int k = 0; k < 2000; ++k) {
    const Side left = RandomSide(random);
    Side right = RandomSide(random);
    // Now and then the same x terms on both sides, so that x drops out.
    if (Pick(random, 10) == 0) {
      right = left;
      if (Pick(random, 2) == 0) {
        const Number& number = PickOf(random, kNumbers);
        right.text += "+" + std::string(number.text);
        right.b = right.b + number.value;
      }
    }
    CheckAgainstFractions(left, right, options, accuracy, tally);
    if (::testing::Test::HasFatalFailure()) return;
  }
  std::cout << name << ": " << tally.solved << " solved (" << tally.checked
            << " checked against their bounds, " << tally.dropsOut << " where x drops out), "
            << tally.refused << " refused by the approximation's options\n";
  EXPECT_GT(tally.checked, 1500);
  EXPECT_GT(tally.dropsOut, 100);
}

TEST(CollectionProperty, SolvesAsTheFractionsWithTheDefaultOptions) {
  RunRandomEquations(39, SolveOptions{}, Accuracy{}, "default options");
}

// A quotient below a tenth, as 0,5:6, needs an intermediate place more than
// the places of its approximation.
TEST(CollectionProperty, SolvesAsTheFractionsWithTwelvePlaces) {
  SolveOptions options;
  options.showPlaceCalculation = u"0";
  options.showTallyCalculation = u"0";
  options.intermediatePlaces = u"13";
  options.finalPlaces = u"12";
  options.smallestPlace = u"-12";
  options.placeCount = u"12";
  RunRandomEquations(3939, options, Accuracy{12, 12, -12}, "twelve places");
}

}  // namespace
}  // namespace jelk
