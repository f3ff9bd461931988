#include "digits/natural.h"

#include <gtest/gtest.h>

#include <random>

namespace jelk {
namespace {

Text Written(const Natural& n, std::size_t width = 0, std::size_t fraction = 0) {
  Text out;
  AppendNatural(out, n, width, fraction);
  return out;
}

TEST(Natural, ReadsAndWritesDigits) {
  EXPECT_TRUE(ReadNatural(u"000").empty());
  EXPECT_EQ(Written(ReadNatural(u"0012.50")), u"1250");
  EXPECT_EQ(Written(ReadNatural(u"7"), 4, 2), u"00.07");
  EXPECT_EQ(Written(ReadNatural(u""), 0, 3), u"0.000");
  EXPECT_EQ(Written(Shifted(ReadNatural(u"12"), 3)), u"12000");
  EXPECT_TRUE(Shifted(Natural(), 3).empty());
}

TEST(Natural, Arithmetic) {
  const Natural a = ReadNatural(u"99999999999999999999");
  const Natural one = ReadNatural(u"1");
  EXPECT_EQ(Written(Sum(a, one)), u"100000000000000000000");
  EXPECT_EQ(Written(Sum(one, a)), u"100000000000000000000");
  EXPECT_EQ(Written(Difference(Sum(a, one), one)), Written(a));
  EXPECT_TRUE(Difference(a, a).empty());
  EXPECT_EQ(Written(Product(a, a)), u"9999999999999999999800000000000000000001");
  EXPECT_TRUE(Product(a, Natural()).empty());
  // A factor of up to four digits takes a row of its own.
  EXPECT_EQ(Written(Product(a, ReadNatural(u"9999"))), u"999899999999999999990001");
  EXPECT_EQ(Written(Product(ReadNatural(u"7"), a)), u"699999999999999999993");
  EXPECT_EQ(Written(Product(ReadNatural(u"12"), ReadNatural(u"10"))), u"120");
  EXPECT_EQ(Written(Difference(Sum(a, one), a)), u"1");
  EXPECT_EQ(Compare(a, Sum(a, one)), -1);
  EXPECT_EQ(Compare(ReadNatural(u"57"), ReadNatural(u"75")), -1);
  EXPECT_EQ(Compare(ReadNatural(u"75"), ReadNatural(u"075")), 0);
  EXPECT_EQ(Compare(ReadNatural(u"100"), ReadNatural(u"99")), 1);
}

// Sums and differences go eight places at a time: every length of either
// operand, every carry and borrow chain (nines and zeros), against whole
// numbers of up to 36 digits.
__extension__ using Wide = unsigned __int128;

Wide ValueOf(const Natural& n) {
  Wide v = 0;
  for (std::size_t k = n.size(); k-- > 0;) v = v * 10 + n[k];
  return v;
}

Natural NaturalOf(Wide v) {
  Natural n;
  for (; v > 0; v /= 10) n.push_back(static_cast<std::uint8_t>(v % 10));
  return n;
}

TEST(Natural, SumsAndDifferencesOfEveryLength) {
  std::mt19937 random(27);
  for (int round = 0; round < 20000; ++round) {
    Natural a;
    Natural b;
    for (Natural* n : {&a, &b}) {
      const unsigned kind = random() % 3;  // any digits, mostly nines, mostly zeros
      for (std::size_t k = random() % 37; k > 0; --k) {
        const unsigned digit = random() % 10;
        n->push_back(static_cast<std::uint8_t>(kind == 0   ? digit
                                               : kind == 1 ? (digit < 8 ? 9 : digit)
                                                           : (digit < 8 ? 0 : digit)));
      }
      while (!n->empty() && n->back() == 0) n->pop_back();
    }
    if (ValueOf(a) < ValueOf(b)) std::swap(a, b);
    ASSERT_EQ(Sum(a, b), NaturalOf(ValueOf(a) + ValueOf(b)))
        << ToUtf8(Written(a)) << " + " << ToUtf8(Written(b));
    ASSERT_EQ(Sum(b, a), Sum(a, b));
    ASSERT_EQ(Difference(a, b), NaturalOf(ValueOf(a) - ValueOf(b)))
        << ToUtf8(Written(a)) << " - " << ToUtf8(Written(b));
  }
}

// A product by one digit goes eight places at a time: every length, every
// digit, runs of nines (the longest carries), against whole numbers.
TEST(Natural, ProductsByADigitOfEveryLength) {
  std::mt19937 random(27);
  for (std::size_t length = 0; length <= 36; ++length) {
    for (int round = 0; round < 40; ++round) {
      Natural a;
      for (std::size_t k = 0; k < length; ++k) {
        a.push_back(static_cast<std::uint8_t>(round % 2 == 0 ? 9 : random() % 10));
      }
      while (!a.empty() && a.back() == 0) a.pop_back();
      for (unsigned digit = 0; digit <= 9; ++digit) {
        const Natural d = NaturalOf(digit);
        ASSERT_EQ(Product(a, d), NaturalOf(ValueOf(a) * digit))
            << ToUtf8(Written(a)) << " · " << digit;
        ASSERT_EQ(Product(d, a), Product(a, d));
      }
    }
  }
}

// Digits are read eight at a time from the end: a number of any length, its
// point anywhere, reads whole, and a stray character anywhere refuses it.
TEST(Natural, ReadsDecimalMagnitudesOfEveryLength) {
  const Text digits = u"1234567890123456789012345";
  for (std::size_t length = 1; length <= digits.size(); ++length) {
    for (std::size_t point = 0; point <= length; ++point) {
      Text number = digits.substr(0, length);
      if (point < length) number.insert(point, 1, u'.');
      DecimalMagnitude read;
      const bool reads = ReadDecimalMagnitude(u"+" + number, read);
      ASSERT_EQ(reads, point > 0) << ToUtf8(number);
      if (!reads) continue;
      EXPECT_EQ(Written(read.digits), digits.substr(0, length));
      EXPECT_EQ(read.whole, point);
      EXPECT_EQ(read.fraction, point < length ? length - point : 0);
      for (std::size_t stray = 0; stray < number.size(); ++stray) {
        if (number[stray] == u'.') continue;
        for (const char16_t c : {u'/', u':', u'A', u'\u00B7'}) {
          Text spoiled = u"+" + number;
          spoiled[stray + 1] = c;
          EXPECT_FALSE(ReadDecimalMagnitude(spoiled, read)) << ToUtf8(spoiled);
        }
      }
    }
  }
}

DecimalMagnitude Magnitude(TextView digits) {
  DecimalMagnitude m;
  EXPECT_TRUE(ReadDecimalDigits(digits, m)) << ToUtf8(digits);
  return m;
}

// Values are compared whatever zeros they are written with.
TEST(Natural, ComparesDecimalValues) {
  const struct {
    TextView a;
    TextView b;
    int order;
  } cases[] = {
      {u"0.5", u"0.50", 0},  {u"0.05", u"0.5", -1},      {u"12", u"9.99", 1},  {u"0", u"0.000", 0},
      {u"0", u"0.001", -1},  {u"100", u"99.999", 1},     {u"1.10", u"1.1", 0}, {u"007", u"7", 0},
      {u"1.101", u"1.1", 1}, {u"0.1428", u"0.1429", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareValues(Magnitude(c.a), Magnitude(c.b)), c.order) << ToUtf8(c.a);
    EXPECT_EQ(CompareValues(Magnitude(c.b), Magnitude(c.a)), -c.order) << ToUtf8(c.a);
  }
}

// A value kept to a number of places is cut, not rounded, or filled up, and
// counts the places it is written with.
TEST(Natural, KeepsPlaces) {
  const struct {
    TextView value;
    std::size_t places;
    TextView kept;
    std::size_t whole;
  } cases[] = {
      {u"12.345", 2, u"12.34", 2}, {u"0.5", 3, u"0.500", 1}, {u"007.5", 0, u"7", 1},
      {u"0.000", 2, u"0.00", 1},   {u"5", 2, u"5.00", 1},    {u"0.0004", 2, u"0.00", 1},
      {u"00.0", 0, u"0", 1},       {u"120", 1, u"120.0", 3},
  };
  for (const auto& c : cases) {
    DecimalMagnitude m = Magnitude(c.value);
    KeepPlaces(m, c.places);
    EXPECT_EQ(Written(m.digits, m.whole + m.fraction, m.fraction), c.kept) << ToUtf8(c.value);
    EXPECT_EQ(m.whole, c.whole) << ToUtf8(c.value);
    EXPECT_EQ(m.fraction, c.places) << ToUtf8(c.value);
  }
}

}  // namespace
}  // namespace jelk
