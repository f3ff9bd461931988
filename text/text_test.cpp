#include "text/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "text/unit_scan.h"

namespace jelk {
namespace {

TEST(Utf8Edges, RoundTripKeepsTheSystemsCharacters) {
  const std::string typed = "2·x:3=ø\\(é)";
  const Text text = FromUtf8(typed);
  EXPECT_EQ(text, u"2·x:3=ø\\(é)");
  EXPECT_EQ(text[1], u'\u00B7');
  EXPECT_EQ(ToUtf8(text), typed);
  EXPECT_EQ(ToUtf8(FromUtf8("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");
}

// ToUtf8 reads eight units at a time: every width of character must come out
// right at every place among them, lone surrogates as U+FFFD.
TEST(Utf8Edges, EveryWidthAtEveryPlace) {
  const std::pair<Text, std::string> pieces[] = {
      {u"a", "a"},
      {u"\u00B7", "\xC2\xB7"},
      {u"\u20AC", "\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {Text(1, char16_t{0xD800}), "\xEF\xBF\xBD"},
      {Text(1, char16_t{0xDC00}), "\xEF\xBF\xBD"},
  };
  unsigned seed = 1;
  for (int round = 0; round < 2000; ++round) {
    Text text;
    std::string expected;
    for (int k = 0; k < round % 21; ++k) {
      seed = seed * 1103515245u + 12345u;
      const auto& [units, bytes] = pieces[(seed >> 16) % std::size(pieces)];
      // A lone high surrogate before a low one would make a pair.
      if (!text.empty() && text.back() == 0xD800 && units[0] == 0xDC00) continue;
      text += units;
      expected += bytes;
    }
    ASSERT_EQ(ToUtf8(text), expected) << round;
  }
}

// The scans read eight units at a time: a match at any place among them, or
// in the few units after the last eight, is found from any start.
TEST(UnitScan, FindsTheFirstMatchFromAnyStart) {
  unsigned seed = 7;
  for (int round = 0; round < 3000; ++round) {
    Text text;
    for (int k = 0; k < round % 41; ++k) {
      seed = seed * 1103515245u + 12345u;
      text.push_back(u"0000000(+)·"[(seed >> 16) % 11]);
    }
    for (std::size_t from = 0; from <= text.size(); ++from) {
      const std::size_t either = text.find_first_of(u"(+", from);
      const std::size_t unit = text.find(u')', from);
      ASSERT_EQ(FindEither(text, from, u'(', u'+'), std::min(either, text.size())) << round;
      ASSERT_EQ(FindUnit(text, from, u')'), std::min(unit, text.size())) << round;
    }
  }
}

TEST(Utf8Edges, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(FromUtf8("a\xFF"
                     "b"),
            u"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xC3"), u"\uFFFD");
  EXPECT_EQ(FromUtf8("\xE0\x80\x80"), u"\uFFFD\uFFFD\uFFFD");
}

TEST(CharAt, PositionsCountFromOneAndHoldNothingOutside) {
  EXPECT_EQ(CharAt(u"x=5", 1), u'x');
  EXPECT_EQ(CharAt(u"x=5", 3), u'5');
  EXPECT_EQ(CharAt(u"x=5", 0), u'\0');
  EXPECT_EQ(CharAt(u"x=5", 4), u'\0');
  EXPECT_EQ(CharAt(u"x=5", -2), u'\0');
  EXPECT_FALSE(IsOneOf(CharAt(u"x", 5), u"+-"));
}

TEST(ReadDecimal, AcceptsOnlySignedDigits) {
  long long n = 0;
  EXPECT_TRUE(ReadDecimal(u"-12", n));
  EXPECT_EQ(n, -12);
  EXPECT_TRUE(ReadDecimal(u"+7", n));
  EXPECT_EQ(n, 7);
  for (const Text bad : {u"", u"-", u"1.5", u"A", u" 3", u"99999999999999999999"}) {
    EXPECT_FALSE(ReadDecimal(bad, n)) << ToUtf8(bad);
  }
}

TEST(ReadWholeNumber, AllowsBlanksAround) {
  long long n = 0;
  EXPECT_TRUE(ReadWholeNumber(u"  -3 ", n));
  EXPECT_EQ(n, -3);
  EXPECT_FALSE(ReadWholeNumber(u"   ", n));
  EXPECT_FALSE(ReadWholeNumber(u"1 2", n));
  EXPECT_FALSE(ReadWholeNumber(u"\t1", n));
}

}  // namespace
}  // namespace jelk
