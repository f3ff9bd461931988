/*
 * Pins down the text that powers and roots give, and the two conversions they are built on: digit
 * string to double, and double back to at most 15 significant digits.
 */
#include "solve/power_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jelk {
namespace {

TEST(EvaluatePower, PowersAndRoots) {
  struct Case {
    const char16_t* first;
    char16_t operation;
    const char16_t* second;
    const char16_t* value;
  };
  // The root of 2 rounds to 1.41421356237310 at 15 digits and loses its last zero. The last four
  // rows have no finite result: the zeroth root is refused before pow because 1/0 is infinite, the
  // others by what pow returns.
  const Case cases[] = {
      {u"+9", u'\\', u"+2", u"+3"},
      {u"+2", u'/', u"+0.5", u"+1.4142135623731"},
      {u"+2", u'/', u"+3", u"+8"},
      {u"-2", u'/', u"+3", u"-8"},
      {u"-2", u'/', u"+2", u"+4"},
      {u"+2", u'/', u"-1", u"+0.5"},
      {u"+27", u'\\', u"+3", u"+3"},
      {u"+10", u'/', u"+20", u"+100000000000000000000"},
      {u"+2", u'/', u"-20", u"+0.00000095367431640625"},
      {u"+0", u'/', u"+2", u"+0"},
      {u"-0", u'/', u"+3", u"+0"},
      {u"+0", u'/', u"-1", u"Ingen utfall."},
      {u"-8", u'/', u"+0.5", u"Ingen utfall."},
      {u"+8", u'\\', u"+0", u"Ingen utfall."},
      {u"+10", u'/', u"+400", u"Ingen utfall."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvaluatePower(c.first, c.operation, c.second), c.value)
        << ToUtf8(c.first) << ToUtf8(Text(1, c.operation)) << ToUtf8(c.second);
  }
}

TEST(WriteFloatingValue, FifteenSignificantDigitsWithoutExponent) {
  EXPECT_EQ(WriteFloatingValue(1.0 / 3.0), u"+0.333333333333333");
  EXPECT_EQ(WriteFloatingValue(-2.0 / 3.0), u"-0.666666666666667");
  // Scientific form 1.23456789012346e+17 means 18 whole digits, so three zeros fill up the 15
  // kept.
  EXPECT_EQ(WriteFloatingValue(123456789012345678.0), u"+123456789012346000");
  EXPECT_EQ(WriteFloatingValue(0.00001), u"+0.00001");
  EXPECT_EQ(WriteFloatingValue(2.5), u"+2.5");
  EXPECT_EQ(WriteFloatingValue(-0.0), u"+0");
}

TEST(ReadFloatingValue, DigitStringsOfAnyLength) {
  EXPECT_EQ(ReadFloatingValue(u"+12.5"), 12.5);
  EXPECT_EQ(ReadFloatingValue(u"-0.25"), -0.25);
  EXPECT_EQ(ReadFloatingValue(u"7"), 7.0);
  // Out of range splits on the whole digits: some give infinity, none gives zero.
  EXPECT_TRUE(std::isinf(ReadFloatingValue(u"+1" + Text(400, u'0'))));
  EXPECT_EQ(ReadFloatingValue(u"+0." + Text(400, u'0') + u"1"), 0.0);
  // Below the smallest normal double, yet kept as a subnormal instead of becoming zero.
  EXPECT_EQ(ReadFloatingValue(u"+0." + Text(310, u'0') + u"5"), 5e-311);
  EXPECT_EQ(ReadFloatingValue(u"5."), 5.0);
  EXPECT_EQ(ReadFloatingValue(u".5"), 0.5);
}

// Only a fixed decimal is read: every other form that a C library's reading
// of numbers takes is no number.
TEST(ReadFloatingValue, OtherFormsAreNoNumber) {
  // Just one sign is taken off before the digits are read, so "++5" still fails on its second.
  for (const char16_t* text :
       {u"", u"+", u"-.", u"++5", u"1e5", u"+1E5", u" 5", u"5 ", u"1.2.3", u"0x10", u"+1,5"}) {
    EXPECT_TRUE(std::isnan(ReadFloatingValue(text))) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace jelk
