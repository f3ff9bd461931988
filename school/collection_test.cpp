/*
 * Checks the collecting of x from typed text to the lines shown, mostly through
 * TranslateSchoolNotation, which parses the equation and hands back the block, Jelk's form or a
 * refusal. Tables pair typed equations with the exact lines or the refusal expected. Further tests
 * cover equations with x once, the limit on the length of a rewrite, and ExactZeroness, whose
 * verdict on the coefficient decides whether x drops out.
 */
#include "school/collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/check_equation.h"
#include "school/exact_value.h"
#include "school/school_notation.h"

namespace jelk {
namespace {

// One typed equation and the lines it must give. The steps are in school notation, with the sign −
// and a decimal comma, while Jelk's line has a plain hyphen and a point: 0,5 − 0,25 there is
// 0.5-0.25 here.
struct Collected {
  const char* typed;
  // The block between "Samling:" and its empty line: the steps, the equation
  // Jelk solves and, where x drops out, why.
  std::vector<std::string> lines;
};

// CollectUnknown offers four steps, but one that reads as the step before is dropped, so the
// number of lines varies. 2x+3=x+5 has no bracket to expand and keeps three steps; 12%x+x=224 is
// already sorted as well and keeps two. In the last two rows a side that is exactly zero but holds
// a quotient is replaced by 0: the coefficient 1:6+1:6-1:3 gives 0·x, whereas 1-1 is worked out
// exactly by Jelk and stays as typed.
const Collected kCollections[] = {
    // The equations pupils meet most.
    {"2x+3=x+5", {"2x + 3 = x + 5", "2x − x = 5 − 3", "(2 − 1)x = 5 − 3", "(2-1)·x=5-3"}},
    {"5x-7=3x+9", {"5x − 7 = 3x + 9", "5x − 3x = 9 + 7", "(5 − 3)x = 9 + 7", "(5-3)·x=9+7"}},
    {"3(x-2)=2(x+1)",
     {"3(x − 2) = 2(x + 1)", "3x − 3·2 = 2x + 2·1", "3x − 2x = 2·1 + 3·2", "(3 − 2)x = 2·1 + 3·2",
      "(3-2)·x=(2·1)+(3·2)"}},
    {"x/2+x/3=10",
     {"x : 2 + x : 3 = 10", "(1 : 2)x + (1 : 3)x = 10", "(1 : 2 + 1 : 3)x = 10",
      "((1:2)+(1:3))·x=10"}},
    {"0,5x+2=0,25x+3",
     {"0,5x + 2 = 0,25x + 3", "0,5x − 0,25x = 3 − 2", "(0,5 − 0,25)x = 3 − 2", "(0.5-0.25)·x=3-2"}},
    {"4-(x-1)=2x",
     {"4 − (x − 1) = 2x", "4 − x + 1 = 2x", "−x − 2x = −4 − 1", "(−1 − 2)x = −4 − 1",
      "(-1-2)·x=-4-1"}},
    // Brackets: a factor after one, one inside another, a minus before one.
    {"-(x+2)·3=x:4-1",
     {"−(x + 2)·3 = x : 4 − 1", "−3x − 2·3 = (1 : 4)x − 1", "−3x − (1 : 4)x = −1 + 2·3",
      "(−3 − 1 : 4)x = −1 + 2·3", "(-3-(1:4))·x=-1+(2·3)"}},
    {"3(2(x+1)-x)=x",
     {"3(2(x + 1) − x) = x", "3·2x + 3·2·1 − 3x = x", "3·2x − 3x − x = −3·2·1",
      "(3·2 − 3 − 1)x = −3·2·1", "((3·2)-3-1)·x=-(3·2·1)"}},
    {"7=3-(2x-x)",
     {"7 = 3 − (2x − x)", "7 = 3 − 2x + x", "−2x + x = 7 − 3", "(−2 + 1)x = 7 − 3",
      "(-2+1)·x=7-3"}},
    // Negative factors, the sides changed round where the left has no x.
    {"x·(-3)+2=x",
     {"x·(−3) + 2 = x", "−3x + 2 = x", "−3x − x = −2", "(−3 − 1)x = −2", "(-3-1)·x=-2"}},
    {"5=x+x", {"5 = x + x", "x + x = 5", "(1 + 1)x = 5", "(1+1)·x=5"}},
    // Decimals, a quotient of a bracket by a number, a percent.
    {"1,5(x-0,2)=0,5x",
     {"1,5(x − 0,2) = 0,5x", "1,5x − 1,5·0,2 = 0,5x", "1,5x − 0,5x = 1,5·0,2",
      "(1,5 − 0,5)x = 1,5·0,2", "(1.5-0.5)·x=1.5·0.2"}},
    {"(2x+4)/2=x-3+x",
     {"(2x + 4) : 2 = x − 3 + x", "(2 : 2)x + 4 : 2 = x − 3 + x", "(2 : 2)x − x − x = −3 − 4 : 2",
      "(2 : 2 − 1 − 1)x = −3 − 4 : 2", "((2:2)-1-1)·x=-3-(4:2)"}},
    {"12%x+x=224", {"12%x + x = 224", "(12% + 1)x = 224", "((12:100)+1)·x=224"}},
    // A coefficient of zero: every number, or none.
    {"2x+3=2x+3",
     {"2x + 3 = 2x + 3", "2x − 2x = 3 − 3", "(2 − 2)x = 3 − 3", "(2-2)·x=3-3",
      "x-ene faller bort, fordi 2 − 2 = 0. Da står det igjen 0 = 3 − 3, og det er sant for alle "
      "x. Derfor er alle tall utfall."}},
    {"2x+3=2x+5",
     {"2x + 3 = 2x + 5", "2x − 2x = 5 − 3", "(2 − 2)x = 5 − 3", "(2-2)·x=5-3",
      "x-ene faller bort, fordi 2 − 2 = 0. Da står det igjen 0 = 5 − 3, og det er ikke sant for "
      "noen x. Derfor er det ingen utfall."}},
    {"2(x+1)=2x+2",
     {"2(x + 1) = 2x + 2", "2x + 2·1 = 2x + 2", "2x − 2x = 2 − 2·1", "(2 − 2)x = 2 − 2·1",
      "(2-2)·x=2-(2·1)",
      "x-ene faller bort, fordi 2 − 2 = 0. Da står det igjen 0 = 2 − 2·1, og det er sant for "
      "alle x. Derfor er alle tall utfall."}},
    {"-2x−(3−x)=−(x+1)",
     {"(−2)x − (3 − x) = −(x + 1)", "−2x − 3 + x = −x − 1", "−2x + x + x = −1 + 3",
      "(−2 + 1 + 1)x = −1 + 3", "(-2+1+1)·x=-1+3",
      "x-ene faller bort, fordi −2 + 1 + 1 = 0. Da står det igjen 0 = −1 + 3, og det er ikke "
      "sant for noen x. Derfor er det ingen utfall."}},
    // Zero only in exact fractions, which Jelk's places would miss
    // (0.166+0.166-0.333): Jelk solves the zero itself.
    {"x/6+x/6=x/3+1",
     {"x : 6 + x : 6 = x : 3 + 1", "(1 : 6)x + (1 : 6)x = (1 : 3)x + 1",
      "(1 : 6)x + (1 : 6)x − (1 : 3)x = 1", "(1 : 6 + 1 : 6 − 1 : 3)x = 1", "0·x=1",
      "x-ene faller bort, fordi 1 : 6 + 1 : 6 − 1 : 3 = 0. Da står det igjen 0 = 1, og det er "
      "ikke sant for noen x. Derfor er det ingen utfall."}},
    {"x+1:6+1:6=x+1:3",
     {"x + 1 : 6 + 1 : 6 = x + 1 : 3", "x − x = 1 : 3 − 1 : 6 − 1 : 6",
      "(1 − 1)x = 1 : 3 − 1 : 6 − 1 : 6", "(1-1)·x=0",
      "x-ene faller bort, fordi 1 − 1 = 0. Da står det igjen 0 = 1 : 3 − 1 : 6 − 1 : 6, og det "
      "er sant for alle x. Derfor er alle tall utfall."}},
};

TEST(CollectUnknown, ShowsEachStepAndSolvesOneX) {
  for (const Collected& row : kCollections) {
    SCOPED_TRACE(row.typed);
    const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(row.typed));
    // A failed ASSERT leaves the whole test, so the rows after this one are not run.
    ASSERT_TRUE(translation.Translated()) << ToUtf8(translation.Reason());
    const std::vector<Text>& block = translation.collectionBlock;
    // The two extra lines are the label and the closing empty line. Asserting the size first keeps
    // the indexing below within the block.
    ASSERT_EQ(block.size(), row.lines.size() + 2);
    EXPECT_EQ(block.front(), u"Samling:");
    for (std::size_t k = 0; k < row.lines.size(); ++k) {
      EXPECT_EQ(ToUtf8(block[k + 1]), row.lines[k]);
    }
    EXPECT_EQ(block.back(), u"");
    // The equation Jelk solves ends the steps; it has x once and passes the
    // checks.
    const std::size_t jelkLine = block.size() - (block[block.size() - 2][0] == u'x' ? 3 : 2);
    // Jelk's line is followed by the empty line and, where x drops out, by the explanation, which
    // starts with "x-ene". For 5=x+x the block has 6 lines and the index is 6 - 2 = 4; for
    // 2x+3=2x+3 it has 7 and the index is 7 - 3 = 4.
    EXPECT_EQ(block[jelkLine], translation.jelkForm);
    EXPECT_EQ(CountOf(translation.jelkForm, u'x'), 1U);
    EXPECT_EQ(CheckEquation(translation.jelkForm), Refusal::kNone);
  }
}

// x once is no collection: the translation is as before, with no block.
TEST(CollectUnknown, NothingToCollectWithXOnce) {
  // The count of x decides, not the shape: a factor before a bracket or a quotient still gives an
  // empty block.
  for (const char* typed : {"2x+3=11", "3(x-1)=12", "x/2=3"}) {
    EXPECT_TRUE(TranslateSchoolNotation(FromUtf8(typed)).collectionBlock.empty()) << typed;
  }
}

struct NotLinear {
  const char* typed;
  SchoolRefusal refusal;
};

// The refusal names the first obstacle met. In x/x=1 the divisors are looked at before what is
// divided, so the divisor is blamed; in x=x^2 the left side passes and the right one refuses. The
// last row's kUnknownInExponent does not come from CollectUnknown, which answers kUnknownInPower
// for any power with x in it.
const NotLinear kNotLinear[] = {
    {"x·x=4", SchoolRefusal::kUnknownTimesUnknown},
    {"x(x+1)=2", SchoolRefusal::kUnknownTimesUnknown},
    {"(x+1)(x-1)=x", SchoolRefusal::kUnknownTimesUnknown},
    {"2·(3x)·x=1", SchoolRefusal::kUnknownTimesUnknown},
    {"x²+x=2", SchoolRefusal::kUnknownInPower},
    {"x=x^2", SchoolRefusal::kUnknownInPower},
    {"(x+1)³=x", SchoolRefusal::kUnknownInPower},
    {"√x+x=2", SchoolRefusal::kUnknownUnderRoot},
    {"x=sqrt(x+2)", SchoolRefusal::kUnknownUnderRoot},
    {"∛(2x)=x", SchoolRefusal::kUnknownUnderRoot},
    {"1/x+x=2", SchoolRefusal::kUnknownInDivisor},
    {"x=2/(x+1)", SchoolRefusal::kUnknownInDivisor},
    {"x/x=1", SchoolRefusal::kUnknownInDivisor},
    {"2^x+x=1", SchoolRefusal::kUnknownInExponent},
};

TEST(CollectUnknown, RefusesWhatIsNotLinearWithAReason) {
  for (const NotLinear& row : kNotLinear) {
    const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(row.typed));
    EXPECT_EQ(translation.refusal, row.refusal) << row.typed;
  }
  // The two reasons checked here share their opening and ending; only the clause naming the
  // obstacle differs.
  EXPECT_EQ(TranslateSchoolNotation(u"x·x=4").Reason(),
            u"x står mer enn én gang, og x ganges med x. Jelk samler x-ene bare i likninger av "
            u"første grad, som 2x+3=x+5.");
  EXPECT_EQ(TranslateSchoolNotation(u"1/x+x=2").Reason(),
            u"x står mer enn én gang, og én av dem står i en nevner. Jelk samler x-ene bare i "
            u"likninger av første grad, som 2x+3=x+5.");
}

// A factor before a long bracket is written again for each term in it.
TEST(CollectUnknown, RefusesARewritePastWhatASolveTakes) {
  // Gives a bracket of 6001 terms: x and 6000 ones.
  Text bracket = u"x";
  for (int k = 0; k < 6000; ++k) bracket += u"+1";
  Text factor = u"(1";
  for (int k = 2; k <= 20; ++k) factor += u"+" + FromUtf8(std::to_string(k));
  factor += u")";
  // The factor is a sum of 20 numbers, 21 parts with the sum itself. Multiplied by a 1 from the
  // bracket it makes a product of 23 parts, so 6000 such terms need 138000, past the limit of
  // 100000.
  EXPECT_EQ(TranslateSchoolNotation(factor + u"(" + bracket + u")=x").refusal,
            SchoolRefusal::kCollectionTooLong);
  // The same bracket with the factor 2 needs only 3 parts for each product, about 24000 with the
  // bracket's own terms counted too, and goes through.
  EXPECT_TRUE(TranslateSchoolNotation(u"2(" + bracket + u")=x").Translated());
}

struct ZeroRow {
  const char* expression;  // read as the left side of expression=x
  Zeroness zeroness;
};

// Zero must be exact: 1:3-0,333 is 1/3000 and so not zero. Undecided is an answer of its own,
// given even for √2-√2. An undecided coefficient leaves the equation to be solved as usual;
// undecided numbers beside a zero coefficient give kDropsOut, with no verdict on the outcomes.
TEST(ExactZeroness, WorksInFractions) {
  const ZeroRow rows[] = {
      {"1:6+1:6-1:3", Zeroness::kZero}, {"1:3-0,333", Zeroness::kNotZero},
      {"0,1+0,2-0,3", Zeroness::kZero}, {"2^3-8", Zeroness::kZero},
      {"2^(-2)-0,25", Zeroness::kZero}, {"1:(1:3)-3", Zeroness::kZero},
      {"1:0", Zeroness::kUndecided},    {"√2-√2", Zeroness::kUndecided},
      {"2^0,5", Zeroness::kUndecided},  {"10^100-10^100", Zeroness::kUndecided},
      {"-(2·3)+6", Zeroness::kZero},    {"50%-1:2", Zeroness::kZero},
  };
  for (const ZeroRow& row : rows) {
    // Adding =x makes the expression an equation with x once, so nothing is collected and the left
    // side is the expression under test.
    const SchoolTranslation translation =
        TranslateSchoolNotation(FromUtf8(std::string(row.expression) + "=x"));
    ASSERT_TRUE(translation.Translated()) << row.expression;
    EXPECT_EQ(ExactZeroness(translation.equation.left), row.zeroness) << row.expression;
  }
}

}  // namespace
}  // namespace jelk
