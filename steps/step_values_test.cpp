// The values of the three steps: the listed cases, and random operands
// against exact arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "digits/signed_operation.h"
#include "steps/operation_steps.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

struct ValueCase {
  const char16_t* first;
  const char16_t* operation;
  const char16_t* second;
  const char16_t* value;
};

TEST(StepValues, ListedCases) {
  const ValueCase cases[] = {
      {u"+57", u"+", u"+68", u"+125"},   {u"+5", u"+", u"+5", u"+10"},
      {u"+0.5", u"+", u"+0.5", u"+1.0"}, {u"+12.5", u"+", u"+3", u"+15.5"},
      {u"+999", u"+", u"+1", u"+1000"},  {u"+52", u"-", u"+17", u"+35"},
      {u"+5", u"-", u"+3", u"+2"},       {u"+5", u"-", u"+5", u"+0"},
      {u"+100", u"-", u"+1", u"+099"},   {u"+12", u"-", u"+3", u"+09"},
      {u"+1.5", u"-", u"+0.7", u"+0.8"}, {u"+30", u"-", u"+12", u"+18"},
      {u"+5", u"·", u"+3", u"+15"},      {u"+12", u"·", u"+3", u"+36"},
      {u"+25", u"·", u"+4", u"+100"},    {u"+99", u"·", u"+99", u"+9801"},
      {u"+12", u"·", u"+34", u"+408"},   {u"+0.5", u"·", u"+0.5", u"+0.25"},
      {u"+1.5", u"·", u"+2", u"+3.0"},   {u"+10", u"·", u"+4", u"+40"},
      {u"+10", u"·", u"+0.5", u"+05.0"}, {u"+100", u"·", u"+0.1", u"+010.0"},
  };
  for (const ValueCase& c : cases) {
    for (const bool showPlace : {false, true}) {
      for (const bool showTally : {false, true}) {
        const StepResult step =
            RunOnOperandRows(MakeTask(c.first, c.operation, c.second, showPlace, showTally));
        EXPECT_EQ(ToUtf8(step.value), ToUtf8(c.value))
            << ToUtf8(c.first) << " " << ToUtf8(c.operation) << " " << ToUtf8(c.second) << " flags "
            << showPlace << showTally;
      }
    }
  }
}

// Exact arithmetic on decimal texts: a number as its digits without point
// and the count of its fractional digits.
struct Exact {
  std::string digits;  // most significant first, no leading zeros but "0"
  std::size_t fraction = 0;
};

std::string Trimmed(std::string digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

Exact ReadExact(const std::string& magnitude) {
  const std::size_t point = magnitude.find('.');
  Exact exact;
  exact.fraction = point == std::string::npos ? 0 : magnitude.size() - point - 1;
  std::string digits = magnitude;
  if (point != std::string::npos) digits.erase(point, 1);
  exact.digits = Trimmed(digits);
  return exact;
}

Exact Scaled(Exact e, std::size_t fraction) {
  if (e.digits != "0") e.digits += std::string(fraction - e.fraction, '0');
  e.fraction = fraction;
  return e;
}

std::string AddDigits(const std::string& a, const std::string& b) {
  std::string out;
  int carry = 0;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
    int sum = carry;
    if (k < a.size()) sum += a[a.size() - 1 - k] - '0';
    if (k < b.size()) sum += b[b.size() - 1 - k] - '0';
    out += static_cast<char>('0' + sum % 10);
    carry = sum / 10;
  }
  std::reverse(out.begin(), out.end());
  return Trimmed(out);
}

// a - b for a not smaller than b.
std::string SubtractDigits(const std::string& a, const std::string& b) {
  std::string out;
  int borrow = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    int difference = a[a.size() - 1 - k] - '0' - borrow;
    if (k < b.size()) difference -= b[b.size() - 1 - k] - '0';
    borrow = difference < 0;
    out += static_cast<char>('0' + difference + 10 * borrow);
  }
  std::reverse(out.begin(), out.end());
  return Trimmed(out);
}

std::string MultiplyDigits(const std::string& a, const std::string& b) {
  std::vector<int> sums(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) sums[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  }
  for (std::size_t k = sums.size() - 1; k > 0; --k) {
    sums[k - 1] += sums[k] / 10;
    sums[k] %= 10;
  }
  std::string out;
  for (int digit : sums) out += static_cast<char>('0' + digit);
  return Trimmed(out);
}

// The number written with its fractional digits and one digit before the point.
std::string WriteExact(const Exact& e) {
  std::string digits = e.digits;
  if (digits.size() <= e.fraction)
    digits = std::string(e.fraction + 1 - digits.size(), '0') + digits;
  if (e.fraction == 0) return digits;
  return digits.substr(0, digits.size() - e.fraction) + "." +
         digits.substr(digits.size() - e.fraction);
}

Exact Calculate(const std::string& a, char operation, const std::string& b) {
  const Exact x = ReadExact(a);
  const Exact y = ReadExact(b);
  if (operation == '*') return {MultiplyDigits(x.digits, y.digits), x.fraction + y.fraction};
  const std::size_t fraction = std::max(x.fraction, y.fraction);
  const Exact sx = Scaled(x, fraction);
  const Exact sy = Scaled(y, fraction);
  if (operation == '+') return {AddDigits(sx.digits, sy.digits), fraction};
  const bool larger = sx.digits.size() > sy.digits.size() ||
                      (sx.digits.size() == sy.digits.size() && sx.digits >= sy.digits);
  return {larger ? SubtractDigits(sx.digits, sy.digits) : SubtractDigits(sy.digits, sx.digits),
          fraction};
}

// The value without the sign and without the leading zeros that a step keeps.
std::string WithoutLeadingZeros(const Text& value) {
  std::string magnitude = ToUtf8(value.substr(1));
  while (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] != '.') magnitude.erase(0, 1);
  return magnitude;
}

std::string RandomOperand(std::mt19937& random) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 30);
  const int total = length(random);
  const int whole = random() % 2 == 0 ? total : 1 + static_cast<int>(random() % total);
  std::string out;
  for (int k = 0; k < total; ++k) {
    if (k == whole) out += '.';
    out += static_cast<char>('0' + digit(random));
  }
  // No superfluous leading zero, as the checked equations write numbers.
  if (whole > 1 && out[0] == '0') out[0] = '1' + static_cast<char>(random() % 9);
  return out;
}

struct Operation {
  const char16_t* sign;
  char exact;
};

// The value is checked against exact arithmetic; every fiftieth pair also runs
// with the lines shown, which must not change the value.
TEST(StepValues, RandomOperandsAgreeWithExactArithmetic) {
  std::mt19937 random(2024);
  const Operation operations[] = {{u"+", '+'}, {u"-", '-'}, {u"·", '*'}};
  for (int pair = 0; pair < 1500; ++pair) {
    const std::string a = RandomOperand(random);
    const std::string b = RandomOperand(random);
    for (const Operation& operation : operations) {
      // A subtraction takes the smaller magnitude from the larger, as the
      // normalisation of the operation orders them.
      const NormalisedOperation n =
          Normalise(u"+" + FromUtf8(a), operation.sign, u"+" + FromUtf8(b));
      const Text& first = n.first;
      const Text& second = n.second;
      const bool shown = pair % 50 == 0 && a.size() + b.size() < 24;
      const Text value =
          RunOnOperandRows(MakeTask(first, operation.sign, second, shown, shown)).value;
      ASSERT_EQ(WithoutLeadingZeros(value), WriteExact(Calculate(a, operation.exact, b)))
          << a << " " << operation.exact << " " << b << " shown " << shown;
    }
  }
}

// Long operands end on the budget, with or without lines, before any large
// text is built.
TEST(StepValues, LongOperandsEndOnTheBudget) {
  const Text first = u"+" + Text(3000, u'9');
  const Text second = u"+" + Text(3000, u'8');
  const Operation operations[] = {{u"+", '+'}, {u"-", '-'}, {u"·", '*'}};
  for (const Operation& operation : operations) {
    for (const bool shown : {false, true}) {
      WorkBudget budget(2000);
      EXPECT_THROW(RunOnOperandRows(MakeTask(first, operation.sign, second, shown, shown, &budget)),
                   WorkBudgetExceeded)
          << operation.exact << " shown " << shown;
    }
  }
}

// With its lines off a multiplication holds no rows: it costs its digit
// operations, 90000 here, and no more. With a line shown it keeps a row for
// every pair of digits, which the budget counts by their memory, so that a
// solve cannot fill the memory on a small count.
TEST(StepValues, RowsHeldAreCountedByTheirMemory) {
  const Text first = u"+" + Text(300, u'7');
  WorkBudget hidden(200'000);
  const StepResult product = RunOnOperandRows(MakeTask(first, u"·", first, false, false, &hidden));
  EXPECT_EQ(product.value.size(), 601u);
  EXPECT_EQ(product.value.substr(0, 11), u"+6049382716");
  EXPECT_TRUE(product.lines.empty());
  WorkBudget shown(2'000'000);
  EXPECT_THROW(RunOnOperandRows(MakeTask(first, u"·", first, false, true, &shown)),
               WorkBudgetExceeded);
}

}  // namespace
}  // namespace jelk
