/*
 * Checks decimal error bounds through their exponent, order and lowest place rather than exact
 * mantissas, which outward rounding shifts slightly.
 */
#include "digits/error_bound.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(ErrorBound, ReadsMagnitudesOutwards) {
  EXPECT_TRUE(ErrorBound::Above(u"+0.000").IsZero());
  EXPECT_EQ(ErrorBound::Above(u"-12.5").Exponent(), 1);
  EXPECT_EQ(ErrorBound::Above(u"+0.0125").Exponent(), -2);
  // Past fifteen digits the rest rounds the upper bound up and the lower one
  // down.
  const TextView long_ = u"+1.0000000000000000001";
  // The nonzero rest adds two units to the fifteenth digit, so the mantissa ends just above 1;
  // Below drops the rest and gets exactly 1.
  EXPECT_FALSE(ErrorBound::Above(long_).AtMost(ErrorBound::Units(1, 0)));
  EXPECT_TRUE(ErrorBound::Below(long_).AtMost(ErrorBound::Units(1, 0)));
  EXPECT_TRUE(ErrorBound::Above(u"+1").AtMost(ErrorBound::Units(1, 0)));
}

TEST(ErrorBound, ArithmeticStaysOnTheSafeSide) {
  const ErrorBound tenth = ErrorBound::Units(1, -1);
  EXPECT_EQ(tenth.LowestPlace(), -1);
  // Only a mantissa of exactly 1 keeps its own exponent as the place; 2 · 10^-1 needs the next one
  // up, 0.
  EXPECT_EQ(tenth.Plus(tenth).LowestPlace(), 0);  // 0.2
  EXPECT_EQ(ErrorBound::Units(5, -2).LowestPlace(), -1);
  EXPECT_EQ(tenth.Times(ErrorBound::Units(7, 0)).LowestPlace(), 0);
  EXPECT_EQ(tenth.Over(ErrorBound::Units(4, 0)).LowestPlace(), -1);  // 0.025
  EXPECT_TRUE(tenth.Over(ErrorBound()).IsUnbounded());
  EXPECT_TRUE(ErrorBound::Units(1, 0).LowerLess(ErrorBound::Units(2, 0)).IsZero());
  EXPECT_EQ(ErrorBound::Units(3, 0).LowerLess(ErrorBound::Units(1, 0)).LowestPlace(), 1);  // 2
  // Places far apart, as the options allow.
  const ErrorBound far = ErrorBound::Units(1, -100000).Plus(ErrorBound::Units(1, 100000));
  // The smaller term is too far below to be added, but rounding outwards lifts the mantissa above
  // 1, hence 100001 and not 100000.
  EXPECT_EQ(far.LowestPlace(), 100001);
  EXPECT_TRUE(ErrorBound().LowestPlace() < -100000);
}

TEST(Distance, ExactlyBetweenTwoNumbers) {
  EXPECT_TRUE(Distance(u"+2.400", u"+2.4").IsZero());
  EXPECT_TRUE(Distance(u"-0.0", u"+0").IsZero());
  EXPECT_EQ(Distance(u"+1.2345", u"+1.234").LowestPlace(), -3);  // 0.0005
  // Opposite signs add the magnitudes: 0.5 + 0.5 is exactly 1, so the place is 0.
  EXPECT_EQ(Distance(u"+0.5", u"-0.5").LowestPlace(), 0);
  EXPECT_TRUE(Distance(u"Ingen utfall.", u"+1").IsUnbounded());
}

}  // namespace
}  // namespace jelk
