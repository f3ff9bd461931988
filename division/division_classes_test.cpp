/*
 * Checks the three text functions of division on literal numbers: the class of a division, the
 * written power of ten, and rounding by a removed last digit. Results are compared as exact text,
 * so a sign, a trailing zero or a missing point counts as much as the value.
 */
#include "division/division_classes.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(ClassifyDivision, ZeroDividendTakesTheSignProduct) {
  struct Case {
    const char16_t* s;
    const char16_t* a;
    const char16_t* b;
    const char16_t* result;
  };
  // All eight combinations of the three signs. The last row of minuses multiplies step by step:
  // "-" and "-" give "+", then "+" and "-" give "-", hence -0.
  const Case cases[] = {
      {u"+", u"+0", u"+5", u"+0"}, {u"+", u"-0", u"-5", u"+0"}, {u"+", u"-0", u"+5", u"-0"},
      {u"+", u"+0", u"-5", u"-0"}, {u"-", u"+0", u"+5", u"-0"}, {u"-", u"-0", u"-5", u"-0"},
      {u"-", u"-0", u"+5", u"+0"}, {u"-", u"+0", u"-5", u"+0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyDivision(c.a, c.b, c.s), c.result)
        << ToUtf8(c.a) << " : " << ToUtf8(c.b) << " with " << ToUtf8(c.s);
  }
}

TEST(ClassifyDivision, Cases) {
  EXPECT_EQ(ClassifyDivision(u"+0", u"+5", u"-"), u"-0");
  EXPECT_EQ(ClassifyDivision(u"+5", u"+0", u"+"), u"Ingen utfall.");
  // A zero divisor decides first: the signed zero is given only when the divisor is not zero.
  EXPECT_EQ(ClassifyDivision(u"+0", u"+0", u"+"), u"Ingen utfall.");
  EXPECT_EQ(ClassifyDivision(u"+0.000", u"+3", u"+"), u"+0");
  EXPECT_EQ(ClassifyDivision(u"+5", u"+0.00", u"-"), u"Ingen utfall.");
  EXPECT_EQ(ClassifyDivision(u"+12", u"+5", u"+"), u"Tilnærming");
  EXPECT_EQ(ClassifyDivision(u"+0.001", u"+1", u"-"), u"Tilnærming");
  // No row of the sign table applies.
  EXPECT_EQ(ClassifyDivision(u"+0", u"+5", u"x"), u"");
  // The dividend has no sign to take, so no sign product can be formed and the result is empty.
  EXPECT_EQ(ClassifyDivision(u"0", u"+5", u"+"), u"");
}

TEST(PlaceValue, PowersOfTen) {
  struct Case {
    const char16_t* e;
    const char16_t* p;
    const char16_t* result;
  };
  // Exponent -2 puts one zero between the point and the 1. The minus alone selects the fraction
  // form, so -0 writes 0.1 just as -1 does, and an empty exponent leaves only the prefix.
  const Case cases[] = {
      {u"0", u"+", u"+1"},     {u"2", u"-", u"-100"},
      {u"-2", u"+", u"+0.01"}, {u"", u"+", u"+"},
      {u"+3", u"+", u"+1000"}, {u"-1", u"+", u"+0.1"},
      {u"-3", u"", u"0.001"},  {u"-0", u"+", u"+0.1"},
      {u"1", u"+", u"+10"},    {u"-10", u"-", u"-0.0000000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceValue(c.e, c.p), c.result) << ToUtf8(c.e) << " " << ToUtf8(c.p);
  }
}

TEST(RoundLastDigit, HalfUpByTheRemovedDigit) {
  // In 9.96 the 6 goes and 9.9 is raised: both nines become 0, the carry passes over the point,
  // and a 1 in front gives 10.0. With a sign that 1 goes after it, so +99 gives +10. A whole
  // number gets one digit shorter, 125 to 13, and FormQuotient appends the zeros itself.
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"2.45", u"2.5"}, {u"2.44", u"2.4"}, {u"2.99", u"3.0"},     {u"12.5", u"13"},
      {u"19.5", u"20"},  {u"12.4", u"12"},  {u"125", u"13"},       {u"9.96", u"10.0"},
      {u"+0.5", u"+1"},  {u"0.05", u"0.1"}, {u"0.04", u"0.0"},     {u"99.95", u"100.0"},
      {u"7.5", u"8"},    {u"9.5", u"10"},   {u"+2.400", u"+2.40"}, {u"-0.6666", u"-0.667"},
      {u"+99", u"+10"},  {u"+94", u"+9"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(RoundLastDigit(in), out) << ToUtf8(in);
}

}  // namespace
}  // namespace jelk
