#include "steps/tally_step.h"

#include <gtest/gtest.h>

#include "digits/digit_string.h"
#include "steps/operation_steps.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

Text Strokes(std::size_t n) { return Text(n, u'I'); }

struct TallyCase {
  Text a;
  Text op;
  Text b;
  Text result;
};

TEST(TallyStep, WorkedExamplesAndEdgeCases) {
  const TallyCase cases[] = {
      {u"+5", u"+", u"+3", u"+8 #+(+(5)++(3))=#+(+(IIIII)++(III))=#++(IIIIIIII)=#++(8)=#+(8)##"},
      {u"+3", u"-", u"+5",
       u"-2 #+(+(3)-+(5))=#-(+(5)-+(3))=#-(+(IIIII)-+(III))=#-+(II)=#-+(2)=#-(2)##"},
      {u"+2", u"·", u"+3",
       u"+6 #+(+(2)·+(3))=#+(+(II)·+(III))=#+(+(II)++(II)++(II))=#++(IIIIII)=#++(6)=#+(6)##"},
      {u"+9", u"+", u"+9",
       u"+K #+(+(9)++(9))=#+(+(IIIIIIIII)++(IIIIIIIII))=#++(IIIIIIIIIIIIIIIIII)=#++(K)=#+(K)##"},
      {u"+5", u"-", u"+5", u"+0 #+(+(5)-+(5))=#+(+(IIIII)-+(IIIII))=#++(0)=#+(0)##"},
      {u"+0", u"·", u"+4", u"+0 #+(+(0)·+(4))=#+(+(0)·+(IIII))=#++(0)=#+(0)##"},
      // A letter digit: the normalised operand in digit form differs from its value text.
      {u"+A", u"+", u"+3",
       u"+D "
       u"#+(+(A)++(3))=#+(+(A)++(3))=#+(+(IIIIIIIIII)++(III))=#++(IIIIIIIIIIIII)=#++(D)=#+(D)##"},
      // A count of two digits: the value line is written, the restated line is not.
      {u"+12", u"+", u"+5",
       u"+H #+(+(12)++(5))=#+(+(12)++(5))=#+(+(" + Strokes(12) + u")++(IIIII))=#++(" + Strokes(17) +
           u")=#++(H)=#+(H)##"},
      // Count mode: the operation word shows as "+" and the value is a decimal count.
      {u"+K", Text(kCountAddition), u"+5",
       u"+23 #+(+(K)++(5))=#+(+(K)++(5))=#+(+(" + Strokes(18) + u")++(IIIII))=#++(" + Strokes(23) +
           u")=#++(23)=#+(23)##"},
      // A zero value keeps the sign "-"; no sum line for an empty tally.
      {u"-1", u"+", u"+1", u"-0 #+(-(1)++(1))=#-(+(1)-+(1))=#-(+(I)-+(I))=#-+(0)=#-(0)##"},
      // Nineteen strokes are a decimal count, not a letter.
      {u"+K", u"+", u"+1",
       u"+19 #+(+(K)++(1))=#+(+(K)++(1))=#+(+(" + Strokes(18) + u")++(I))=#++(" + Strokes(19) +
           u")=#++(19)=#+(19)##"},
      // A multiplication by zero writes neither repeated sum nor sum line.
      {u"+4", u"·", u"+0", u"+0 #+(+(4)·+(0))=#+(+(IIII)·+(0))=#++(0)=#+(0)##"},
      {u"+6", Text(kCountAddition), u"+3",
       u"+9 #+(+(6)++(3))=#+(+(IIIIII)++(III))=#++(IIIIIIIII)=#++(9)=#+(9)##"},
  };
  for (const TallyCase& c : cases) {
    EXPECT_EQ(ToUtf8(TallyStepText(c.a, c.op, c.b)), ToUtf8(c.result))
        << ToUtf8(c.a) << " " << ToUtf8(c.op) << " " << ToUtf8(c.b);
  }
}

TEST(TallyStep, OperationWordIsNeverShown) {
  const Text result = TallyStepText(u"+9", Text(kCountAddition), u"+8");
  EXPECT_EQ(result.find(u"tilleggjingvedgonging"), Text::npos);
  EXPECT_EQ(result.substr(0, 4), u"+17 ");
}

// The counting path must give exactly the value that the written tally gives,
// for every operand form the steps pass: digit symbols, counts and exponents.
TEST(TallyValue, AgreesWithTheWrittenTally) {
  std::vector<Text> magnitudes;
  for (char16_t symbol : kDigitAlphabet) magnitudes.push_back(Text(1, symbol));
  for (int count = 10; count <= 40; count += 3) magnitudes.push_back(DecimalText(count));
  for (const TallyCount count : {TallyCount::kDigit, TallyCount::kDecimal}) {
    for (const Text op : {u"+", u"-", u"·"}) {
      for (const Text& ma : magnitudes) {
        for (const Text& mb : magnitudes) {
          for (const char16_t* sa : {u"+", u"-"}) {
            for (const char16_t* sb : {u"+", u"-"}) {
              const Text a = sa + ma;
              const Text b = sb + mb;
              ASSERT_EQ(ToUtf8(TallyValue(a, op, b, count, nullptr)),
                        ToUtf8(Tally(a, op, b, count).value))
                  << ToUtf8(a) << " " << ToUtf8(op) << " " << ToUtf8(b);
            }
          }
        }
      }
    }
  }
}

TEST(TallyValue, NeedsNoStrokesForLargeCounts) {
  WorkBudget budget(10);
  EXPECT_EQ(TallyValue(u"+1", u"+", u"+4000000000", TallyCount::kDigit, &budget), u"+4000000001");
  EXPECT_EQ(TallyValue(u"+1", u"+", u"-4000", TallyCount::kDecimal, &budget), u"-3999");
}

TEST(Tally, CountsStrokesBeforeBuildingThem) {
  WorkBudget budget(1000);
  EXPECT_THROW(Tally(u"+1", u"+", u"+4000000000", TallyCount::kDigit, &budget), WorkBudgetExceeded);
}

TEST(RunTally, WritesTheLinesOnlyWhenShown) {
  LineList lines;
  EXPECT_EQ(RunTally(u"+5", u"+", u"+3", TallyCount::kDigit, false, lines, nullptr), u"+8");
  EXPECT_TRUE(lines.lines.empty());
  EXPECT_EQ(RunTally(u"+5", u"+", u"+3", TallyCount::kDigit, true, lines, nullptr), u"+8");
  EXPECT_EQ(lines.lines, (std::vector<Text>{u"", u"+(+(5)++(3))=", u"+(+(IIIII)++(III))=",
                                            u"++(IIIIIIII)=", u"++(8)=", u"+(8)", u""}));
}

}  // namespace
}  // namespace jelk
