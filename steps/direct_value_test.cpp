// A step with its lines hidden works on the digits directly; its value must
// be the one its rows give, character for character: leading zeros, trailing
// zeros, the point and the sign.
#include "steps/direct_value.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "digits/signed_operation.h"
#include "steps/operation_steps.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

// "+" and up to twelve digits, a point now and then, and leading zeros as a
// typed number may have them.
Text RandomOperand(std::mt19937& random) {
  const int digits = 1 + static_cast<int>(random() % 12);
  const int whole = random() % 3 == 0 ? 1 + static_cast<int>(random() % digits) : digits;
  const int zeros = random() % 4 == 0 ? static_cast<int>(random() % 3) + 1 : 0;
  Text out = u"+";
  for (int k = 0; k < digits; ++k) {
    if (k == whole) out += u'.';
    out += k < zeros ? u'0' : static_cast<char16_t>(u'0' + random() % 10);
  }
  return out;
}

// The value of the step on the rows of its operands, with the result sign.
Text StepValue(const Text& first, const Text& operation, const Text& second, const Text& sign,
               bool showPlace, bool showTally) {
  return RunOnOperandRows(
             StepTask{first, second, {}, operation, sign, u"A", showPlace, showTally, nullptr})
      .value;
}

TEST(DirectStepValue, SameValueAsTheRows) {
  std::mt19937 random(15);
  for (int pair = 0; pair < 800; ++pair) {
    const Text a = RandomOperand(random);
    const Text b = RandomOperand(random);
    const Text sign = random() % 2 == 0 ? u"+" : u"-";
    for (const Text operation : {u"+", u"-", u"·"}) {
      // The subtraction gets the larger magnitude first, as the calculation
      // orders them.
      const NormalisedOperation n = Normalise(a, operation, b);
      const Text& first = n.first;
      const Text& second = n.second;
      const Text hidden = StepValue(first, operation, second, sign, false, false);
      // The tally lines alone keep the rows and cost little; the row lines
      // too for short operands.
      EXPECT_EQ(ToUtf8(hidden), ToUtf8(StepValue(first, operation, second, sign, false, true)))
          << ToUtf8(first) << " " << ToUtf8(operation) << " " << ToUtf8(second);
      if (first.size() + second.size() < 10) {
        EXPECT_EQ(ToUtf8(hidden), ToUtf8(StepValue(first, operation, second, sign, true, false)))
            << ToUtf8(first) << " " << ToUtf8(operation) << " " << ToUtf8(second);
      }
    }
  }
}

TEST(DirectStepValue, LeavesTheRowsWhatItCannotDo) {
  Text value = u"unchanged";
  // A line shown, a base other than ten, a letter digit, a negative difference.
  EXPECT_FALSE(DirectStepValue(u"+1", u'+', u"+2", u"+", true, false, u"A", nullptr, value));
  EXPECT_FALSE(DirectStepValue(u"+1", u'+', u"+2", u"+", false, true, u"A", nullptr, value));
  EXPECT_FALSE(DirectStepValue(u"+1", u'+', u"+2", u"+", false, false, u"B", nullptr, value));
  EXPECT_FALSE(DirectStepValue(u"+B", u'+', u"+2", u"+", false, false, u"A", nullptr, value));
  EXPECT_FALSE(DirectStepValue(u"+1.", u'+', u"+2", u"+", false, false, u"A", nullptr, value));
  EXPECT_FALSE(DirectStepValue(u"+1", u'-', u"+2", u"+", false, false, u"A", nullptr, value));
  EXPECT_EQ(value, u"unchanged");
  EXPECT_TRUE(DirectStepValue(u"+0.5", u'·', u"+10", u"-", false, false, u"A", nullptr, value));
  EXPECT_EQ(value, u"-05.0");
}

// The work follows the digits: a thousand by a thousand digits costs a
// million units, and a smaller budget ends it before it starts.
TEST(DirectStepValue, SpendsItsDigitOperations) {
  const Text first = u"+" + Text(1000, u'9');
  WorkBudget budget(1'000'000);
  Text value;
  ASSERT_TRUE(DirectStepValue(first, u'·', first, u"+", false, false, u"A", &budget, value));
  EXPECT_EQ(value, u"+" + Text(999, u'9') + u"8" + Text(999, u'0') + u"1");
  EXPECT_EQ(budget.Remaining(), 0u);
  WorkBudget small(999'999);
  EXPECT_THROW(DirectStepValue(first, u'·', first, u"+", false, false, u"A", &small, value),
               WorkBudgetExceeded);
}

}  // namespace
}  // namespace jelk
