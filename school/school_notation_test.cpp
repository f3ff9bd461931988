/*
 * Feeds school texts to TranslateSchoolNotation and compares what comes back with two tables, one
 * of accepted forms and one of refusals. The tables are UTF-8, so each text passes through
 * FromUtf8 on the way in and ToUtf8 on the way out. An accepted form must also pass CheckEquation,
 * which ties the reader to the checks its result has to satisfy. Separate tests press on the
 * nesting limit and on the wording of the reasons.
 */
#include "school/school_notation.h"

#include <gtest/gtest.h>

#include <set>

#include "checks/check_equation.h"

namespace jelk {
namespace {

// The jelk text is compared character by character, so one superfluous bracket or blank in the
// result fails the row.
struct Translated {
  const char* school;
  const char* jelk;
};

// Every form of school notation with its Jelk form.
const Translated kTranslations[] = {
    // The examples pupils type most.
    {"2x+3=11", "(2·x)+3=11"},
    {"x/5+2=6", "(x:5)+2=6"},
    {"3(x-1)=12", "3·(x-1)=12"},
    {"2,5x=10", "2.5·x=10"},
    {"x^2=9", "x/2=9"},
    {"√(x+1)=3", "(x+1)\\2=3"},
    {"-x/2=3", "-x:2=3"},
    {"5-2x=1", "5-(2·x)=1"},
    {"x·12%=3", "x·(12:100)=3"},
    // Blanks, the decimal comma and point.
    {" 2 x + 3 = 1 1 ", "(2·x)+3=11"},
    {"x\u00A0=\u20092 000", "x=2000"},
    {"x=0,25", "x=0.25"},
    {"x=12.5", "x=12.5"},
    // Signs of multiplication and division.
    {"2*x=8", "2·x=8"},
    {"2×x=8", "2·x=8"},
    {"2⋅x=8", "2·x=8"},
    {"2·x=8", "2·x=8"},
    {"x÷4=3", "x:4=3"},
    {"x:4=3", "x:4=3"},
    // Powers and roots.
    {"x²=9", "x/2=9"},
    {"x³=27", "x/3=27"},
    {"x^-1=4", "x/-1=4"},
    {"x^(1/2)=3", "x/(1:2)=3"},
    {"√x=4", "x\\2=4"},
    {"∛x=2", "x\\3=2"},
    {"sqrt(x)=4", "x\\2=4"},
    {"SQRT(x+1)=3", "(x+1)\\2=3"},
    {"3√x=12", "3·(x\\2)=12"},
    {"√(x+1)²=4", "((x+1)\\2)/2=4"},
    {"x=√√16", "x=16\\2\\2"},
    {"√√x=2", "(x\\2)\\2=2"},
    {"x=2^3^2", "x=2/(3/2)"},
    {"x=(2^3)^2", "x=2/3/2"},
    {"(x^2)^3=64", "(x/2)/3=64"},
    // Minus signs, X and percent.
    {"x−3=5", "x-3=5"},
    {"x–3=5", "x-3=5"},
    {"X+1=2", "x+1=2"},
    {"x=12%", "x=12:100"},
    {"12%x=3", "(12:100)·x=3"},
    {"(x+1)%=2", "(x+1):100=2"},
    // Products without a sign.
    {"(x+1)2=8", "(x+1)·2=8"},
    {"x(2+3)=10", "x·(2+3)=10"},
    {"2(x+1)(3)=12", "2·(x+1)·3=12"},
    {"2x²=18", "2·(x/2)=18"},
    {"2x:4=3", "(2·x):4=3"},
    // Precedence, left to right within a level.
    {"x+2·3=10", "x+(2·3)=10"},
    {"x-2-3=1", "x-2-3=1"},
    {"x-(2-3)=1", "x-(2-3)=1"},
    {"x+(2-3)=1", "x+(2-3)=1"},
    {"(x+2)-3=1", "x+2-3=1"},
    {"2(3x)=12", "2·(3·x)=12"},
    {"x:2:3=1", "(x:2):3=1"},
    {"x=8:2:2", "x=8:2:2"},
    {"x=8:(2:2)", "x=8:(2:2)"},
    {"2·3x=12", "2·3·x=12"},
    {"(x)=((3))", "x=3"},
    // Leading minus and negative numbers.
    {"-x=5", "-x=5"},
    {"-3x=6", "-3·x=6"},
    {"-(x+1)=2", "-(x+1)=2"},
    {"-x^2=-4", "-(x/2)=-4"},
    {"(-x)^2=4", "-x/2=4"},
    {"x·(-3)=6", "x·-3=6"},
    {"x·-3=6", "x·-3=6"},
    {"x-(-3)=5", "x--3=5"},
    {"x=--3", "x=3"},
    {"x=-(-3)", "x=3"},
    {"x+(-3)=5", "x+-3=5"},
    {"-(-2x)=4", "-(-2·x)=4"},
    {"x=-(2+3)·4", "x=-(2+3)·4"},
    {"x=+3", "x=3"},
};

// The ASSERT ends the test at the first refused row, since jelkForm holds a result only when there
// is no refusal. The EXPECTs let the loop go on, and the school text in each message tells which
// row failed.
TEST(TranslateSchoolNotation, WritesEachFormInJelksNotation) {
  for (const Translated& row : kTranslations) {
    const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(row.school));
    ASSERT_TRUE(translation.Translated()) << row.school << ": " << ToUtf8(translation.Reason());
    EXPECT_EQ(ToUtf8(translation.jelkForm), row.jelk) << row.school;
    EXPECT_EQ(CheckEquation(translation.jelkForm), Refusal::kNone) << row.school;
  }
}

// about is empty where the reason names no character. Otherwise it is the sign as typed: "x=3−"
// expects the typographic minus back, not a hyphen.
struct RefusedRow {
  const char* school;
  SchoolRefusal refusal;
  const char* about;
};

// The emoji row takes two UTF-16 units, so it passes only if about carries both halves of the pair
// and not just the first.
const RefusedRow kRefusals[] = {
    {"x+3", SchoolRefusal::kNoEquals, ""},
    {"", SchoolRefusal::kNoEquals, ""},
    {"x=2=3", SchoolRefusal::kSeveralEquals, ""},
    {"x+1=", SchoolRefusal::kEmptySide, ""},
    {"=x", SchoolRefusal::kEmptySide, ""},
    {"3=4", SchoolRefusal::kNoUnknown, ""},
    {"2^x=8", SchoolRefusal::kUnknownInExponent, ""},
    {"2^(x+1)=8", SchoolRefusal::kUnknownInExponent, ""},
    {"x=2a", SchoolRefusal::kUnknownCharacter, "a"},
    {"x=2\\3", SchoolRefusal::kUnknownCharacter, "\\"},
    {"x=2😀", SchoolRefusal::kUnknownCharacter, "😀"},
    {"(x+1=3", SchoolRefusal::kOpeningNotClosed, ""},
    {"(x+1)=(3", SchoolRefusal::kOpeningNotClosed, ""},
    {"x+1)=3", SchoolRefusal::kClosingNotOpened, ""},
    {"x=)3", SchoolRefusal::kClosingNotOpened, ""},
    {"x=()", SchoolRefusal::kEmptyBrackets, ""},
    {"x+=3", SchoolRefusal::kNothingAfter, "+"},
    {"x=3−", SchoolRefusal::kNothingAfter, "−"},
    {"x^=3", SchoolRefusal::kNothingAfter, "^"},
    {"x=√", SchoolRefusal::kNothingAfter, "√"},
    {"·x=3", SchoolRefusal::kNothingBefore, "·"},
    {"x=(:3)", SchoolRefusal::kNothingBefore, ":"},
    {"x=²", SchoolRefusal::kNothingBefore, "²"},
    {"x=,5", SchoolRefusal::kMisplacedDecimalSign, ""},
    {"x=5,", SchoolRefusal::kMisplacedDecimalSign, ""},
    {"x=2,5,3", SchoolRefusal::kTwoDecimalSigns, ""},
    {"x2=4", SchoolRefusal::kNumberAfterUnknown, ""},
    {"x²3=4", SchoolRefusal::kNumberAfterUnknown, ""},
    {"1/2x=3", SchoolRefusal::kUnclearDivision, ""},
    {"6:2(1+x)=3", SchoolRefusal::kUnclearDivision, ""},
    {"√2x=3", SchoolRefusal::kUnclearRoot, ""},
    {"√x²=3", SchoolRefusal::kUnclearRoot, ""},
    {"sqrt x=3", SchoolRefusal::kSqrtWithoutBracket, ""},
};

// A refusal must match in kind and in the character it names. The other fields of the translation
// are not looked at.
TEST(TranslateSchoolNotation, RefusesWithAReason) {
  for (const RefusedRow& row : kRefusals) {
    const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(row.school));
    EXPECT_EQ(translation.refusal, row.refusal) << row.school;
    EXPECT_EQ(ToUtf8(translation.about), row.about) << row.school;
  }
}

TEST(TranslateSchoolNotation, RefusesNestingPastItsDepth) {
  // One pair of brackets more than kDeepestNesting, 101 in all. They are balanced, so the refusal
  // can't come from an unclosed bracket.
  const Text deep =
      Text(kDeepestNesting + 1, u'(') + u"x" + Text(kDeepestNesting + 1, u')') + u"=1";
  EXPECT_EQ(TranslateSchoolNotation(deep).refusal, SchoolRefusal::kTooDeep);
  // Signs nest without any bracket: each minus takes the rest as its operand, so the limit has to
  // count them too.
  EXPECT_EQ(TranslateSchoolNotation(Text(100000, u'-') + u"x=1").refusal, SchoolRefusal::kTooDeep);
  EXPECT_EQ(TranslateSchoolNotation(Text(100000, u'√') + u"x=1").refusal, SchoolRefusal::kTooDeep);
  // Products and quotients in turn nest, and so do powers and percents.
  Text alternating = u"x=2";
  // Each change between "·" and ":" makes the chain so far the first operand of a new one: 2·2:2·2
  // is ((2·2):2)·2. The 50000 repeats thus nest far past the limit without a bracket.
  for (int k = 0; k < 50000; ++k) alternating += u"·2:2";
  EXPECT_EQ(TranslateSchoolNotation(alternating).refusal, SchoolRefusal::kTooDeep);
  Text postfixes = u"x=2";
  for (int k = 0; k < 50000; ++k) postfixes += u"%²";
  EXPECT_EQ(TranslateSchoolNotation(postfixes).refusal, SchoolRefusal::kTooDeep);
  // The same alternation with three repeats stays well under the limit, so changing operations is
  // not refused in itself.
  EXPECT_TRUE(TranslateSchoolNotation(u"x=2·2:2·2:2·2:2").Translated());
  // A long chain is no nesting.
  Text sum = u"x";
  // All the additions belong to one layer, so the length of the sum adds operands and not depth.
  for (int k = 0; k < 100000; ++k) sum += u"+1";
  EXPECT_TRUE(TranslateSchoolNotation(sum + u"=1").Translated());
}

// The reasons are checked as whole sentences, with the named character set into them, and then for
// being distinct.
TEST(SchoolRefusalMessage, NamesTheCharacter) {
  EXPECT_EQ(TranslateSchoolNotation(u"x=2a").Reason(),
            u"Tegnet «a» hører ikke til skolenotasjonen.");
  EXPECT_EQ(TranslateSchoolNotation(u"x+=3").Reason(),
            u"Etter «+» mangler det et tall, x eller en parentes.");
  // Holds views and not copies, so the texts SchoolRefusalText returns must outlive the loop.
  std::set<TextView> texts;
  for (std::size_t k = 1; k < kSchoolRefusalCount; ++k) {
    const TextView text = SchoolRefusalText(static_cast<SchoolRefusal>(k));
    EXPECT_FALSE(text.empty()) << k;
    // insert reports false for a text already in the set, so two refusals that share one wording
    // fail here.
    EXPECT_TRUE(texts.insert(text).second) << k;
  }
}

}  // namespace
}  // namespace jelk
