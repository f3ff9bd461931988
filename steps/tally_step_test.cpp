#include "steps/tally_step.h"

#include <gtest/gtest.h>

#include "digits/digit_string.h"
#include "steps/operation_steps.h"
#include "steps/row_moves.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

Text Strokes(std::size_t n) { return Text(n, u'I'); }

// The worked examples in the text the tally routine gives: the value, a
// blank and the lines, each followed by "#".
TEST(TallyStepText, WorkedExamples) {
  const struct {
    const char16_t* a;
    const char16_t* op;
    const char16_t* b;
    const char16_t* result;
  } cases[] = {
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(TallyStepText(c.a, c.op, c.b)), ToUtf8(c.result))
        << ToUtf8(c.a) << " " << ToUtf8(c.op) << " " << ToUtf8(c.b);
  }
}

TEST(Tally, EdgeCases) {
  const struct {
    TallyResult tally;
    Text value;
    std::vector<Text> lines;
  } cases[] = {
      // A count of two digits: the value line is written, the restated line is not.
      {Tally(u"+12", u"+", u"+5", TallyCount::kDigit),
       u"+H",
       {u"", u"+(+(12)++(5))=", u"+(+(12)++(5))=", u"+(+(" + Strokes(12) + u")++(IIIII))=",
        u"++(" + Strokes(17) + u")=", u"++(H)=", u"+(H)", u""}},
      // Count mode: the value is a decimal count.
      {Tally(u"+K", u"+", u"+5", TallyCount::kDecimal),
       u"+23",
       {u"", u"+(+(K)++(5))=", u"+(+(K)++(5))=", u"+(+(" + Strokes(18) + u")++(IIIII))=",
        u"++(" + Strokes(23) + u")=", u"++(23)=", u"+(23)", u""}},
      // A zero value keeps the sign "-"; no sum line for an empty tally.
      {Tally(u"-1", u"+", u"+1", TallyCount::kDigit),
       u"-0",
       {u"", u"+(-(1)++(1))=", u"-(+(1)-+(1))=", u"-(+(I)-+(I))=", u"-+(0)=", u"-(0)", u""}},
      // Nineteen strokes are a decimal count, not a letter.
      {Tally(u"+K", u"+", u"+1", TallyCount::kDigit),
       u"+19",
       {u"", u"+(+(K)++(1))=", u"+(+(K)++(1))=", u"+(+(" + Strokes(18) + u")++(I))=",
        u"++(" + Strokes(19) + u")=", u"++(19)=", u"+(19)", u""}},
      // A multiplication by zero writes neither repeated sum nor sum line.
      {Tally(u"+4", u"·", u"+0", TallyCount::kDigit),
       u"+0",
       {u"", u"+(+(4)·+(0))=", u"+(+(IIII)·+(0))=", u"++(0)=", u"+(0)", u""}},
      {Tally(u"+6", u"+", u"+3", TallyCount::kDecimal),
       u"+9",
       {u"", u"+(+(6)++(3))=", u"+(+(IIIIII)++(III))=", u"++(IIIIIIIII)=", u"++(9)=", u"+(9)",
        u""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.tally.value, c.value);
    EXPECT_EQ(c.tally.lines, c.lines) << ToUtf8(c.value);
  }
}

// In the text form the additions inside a multiplication are named by their
// operation word, which no line shows: it is written "+".
TEST(TallyStepText, OperationWordIsNeverShown) {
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

// A step's tally writes its lines only when shown; a tally it has shown
// before writes the same lines again.
TEST(StepFrameTally, WritesTheLinesOnlyWhenShown) {
  LineList lines;
  StepTask task;
  task.sign = u"+";
  task.base = u"A";
  task.sink = &lines;
  StepFrame frame(task);
  EXPECT_EQ(frame.Tally(u"+5", u"+", u"+3", false), u"+8");
  EXPECT_TRUE(lines.lines.empty());
  const std::vector<Text> shown{
      u"", u"+(+(5)++(3))=", u"+(+(IIIII)++(III))=", u"++(IIIIIIII)=", u"++(8)=", u"+(8)", u""};
  EXPECT_EQ(frame.Tally(u"+5", u"+", u"+3", true), u"+8");
  EXPECT_EQ(lines.lines, shown);
  lines.lines.clear();
  EXPECT_EQ(frame.Tally(u"+5", u"+", u"+3", true), u"+8");
  EXPECT_EQ(lines.lines, shown);
}

}  // namespace
}  // namespace jelk
