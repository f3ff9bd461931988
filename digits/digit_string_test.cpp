/*
 * Table-driven and single checks of digit strings: symbols to values and back, comparison, digit
 * counting, group form and kinds of number. The tests share no state. In the tables EXPECT_EQ lets
 * later rows run after a failure, and the printed input tells which row failed.
 */
#include "digits/digit_string.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

// Only one symbol, signed or not, is converted; 12 and AB come back unchanged, as do I, J and a
// lone sign.
TEST(DigitValue, WholeSymbolsOnly) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"B", u"11"}, {u"-K", u"-18"}, {u"7", u"7"}, {u"+7", u"+7"}, {u"12", u"12"}, {u"AB", u"AB"},
      {u"", u""},    {u"-A", u"-10"}, {u"I", u"I"}, {u"J", u"J"},   {u"+", u"+"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DigitValue(in), out) << ToUtf8(in);
}

// 9 and 19 lie just outside the range and stay as they are; so does 010, because of its leading
// zero.
TEST(ValueDigit, TenToEighteenOnly) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"12", u"C"}, {u"-18", u"-K"}, {u"9", u"9"},     {u"19", u"19"}, {u"+10", u"+A"},
      {u"17", u"H"}, {u"-10", u"-A"}, {u"010", u"010"}, {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ValueDigit(in), out) << ToUtf8(in);
}

TEST(Compare, SignsMagnitudesAndPoints) {
  constexpr Comparison kLess = Comparison::kLess;
  constexpr Comparison kEqual = Comparison::kEqual;
  constexpr Comparison kGreater = Comparison::kGreater;
  struct Case {
    const char16_t* a;
    const char16_t* b;
    Comparison result;
  };
  // The sign of the other side matters: -5 is less than +0 yet greater than an unsigned 0. An
  // empty string equals 0.
  const Case cases[] = {
      {u"+0", u"-0", kEqual},     {u"0", u"0.000", kEqual},    {u"", u"0", kEqual},
      {u"+5", u"+0", kGreater},   {u"-5", u"+0", kLess},       {u"-5", u"0", kGreater},
      {u"-7", u"-3", kLess},      {u"-3", u"-7", kGreater},    {u"+3", u"-7", kGreater},
      {u"-3", u"+7", kLess},      {u"0.5", u"0.05", kGreater}, {u"99", u"100", kLess},
      {u"5", u"5.0", kEqual},     {u"5.01", u"5.0", kGreater}, {u"12", u"12.5", kLess},
      {u"12.5", u"12", kGreater}, {u"5.50", u"5.5", kEqual},   {u"0.05", u"0.07", kLess},
      {u"05.5", u"5.5", kLess},   {u"+0", u"+3", kLess},       {u"+9", u"+10", kLess},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Compare(c.a, c.b), c.result) << ToUtf8(c.a) << " against " << ToUtf8(c.b);
  }
}

TEST(CountDigits, BracketedNumbers) {
  EXPECT_EQ(CountDigits(u"+(12.5)"), u"3");
  EXPECT_EQ(CountDigits(u"-(7)"), u"1");
  // Zeros count and the point does not, so 0.05 has three digits.
  EXPECT_EQ(CountDigits(u"+(0.05)"), u"3");
  // Without digits the count is empty text, not 0.
  EXPECT_EQ(CountDigits(u"+()"), u"");
  EXPECT_EQ(CountDigits(u"+(100)"), u"3");
  EXPECT_EQ(CountDigits(u""), u"");
}

TEST(Bracketed, SignedNumbersInGroupForm) {
  EXPECT_EQ(Bracketed(u"+12.5"), u"+(12.5)");
  EXPECT_EQ(Bracketed(u"-0"), u"-(0)");
  EXPECT_EQ(Bracketed(u""), u"()");
}

TEST(NumberKinds, ZeroWholeAndEven) {
  struct Case {
    const char16_t* number;
    bool zero, whole, evenWhole;
  };
  // 2.5 is not an even whole number although the digit before its point is even.
  const Case cases[] = {
      {u"0", true, true, true},         {u"-0.00", true, true, true}, {u"+3", false, true, false},
      {u"-5.000", false, true, false},  {u"12", false, true, true},   {u"2.5", false, false, false},
      {u"+0.001", false, false, false}, {u"10.0", false, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsZeroNumber(c.number), c.zero) << ToUtf8(c.number);
    EXPECT_EQ(IsWholeNumber(c.number), c.whole) << ToUtf8(c.number);
    EXPECT_EQ(IsEvenWholeNumber(c.number), c.evenWhole) << ToUtf8(c.number);
  }
}

}  // namespace
}  // namespace jelk
