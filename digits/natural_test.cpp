#include "digits/natural.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Compare(a, Sum(a, one)), -1);
  EXPECT_EQ(Compare(ReadNatural(u"57"), ReadNatural(u"75")), -1);
  EXPECT_EQ(Compare(ReadNatural(u"75"), ReadNatural(u"075")), 0);
  EXPECT_EQ(Compare(ReadNatural(u"100"), ReadNatural(u"99")), 1);
}

}  // namespace
}  // namespace jelk
