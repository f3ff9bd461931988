#include <gtest/gtest.h>

#include "steps/operation_steps.h"
#include "steps/tally_step.h"
#include "testing/step_test_support.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

const std::initializer_list<const char16_t*> kProduct5And3 = {
    u"+(+(+(5)·+(+(A)/+(0)))·+(+(3)·+(+(A)/+(0))))=",
    u"+(+(+(5)·+(3)·+(+(A)/+(0))·+(+(A)/+(0))))=",
    u"+(+(+(15)·+(+(A)/+(0))·+(+(A)/+(0))))=",
    u"+(+(+(15)·+(+(A)/+(+(0)++(0)))))=",
    u"+(+(+(15)·+(+(A)/+(0))))=",
    u"+(+(+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0))))·+(+(A)/+(0))))=",
    u"+(+(+(1)·+(+(A)/+(1))·+(+(A)/+(0)))++(+(5)·+(+(A)/+(0))·+(+(A)/+(0))))=",
    u"+(+(+(5)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(1)·+(+(A)/+(+(1)++(0)))))=",
    u"+(+(+(5)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(1)·+(+(A)/+(1))))=",
    u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(+(0)++(0)))))=",
    u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0))))=",
};

TEST(MultiplyStepText, ElevenLinesOf5Times3) {
  const Text result = RunStep(MultiplyStepText, u"+5", u"·", u"+3", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+15");
  EXPECT_EQ(ToUtf8(CalculationOf(result)), ToUtf8(Lines(kProduct5And3)));
}

// The tally blocks of 5 · 3, of the exponent sum 0 + 0 and of the two split
// sums 1 + 0 and 0 + 0 stand after lines 2, 4, 8 and 10.
TEST(MultiplyStepText, TallyBlocksBetweenTheLines) {
  const Text count(kCountAddition);
  const std::vector<std::pair<std::size_t, Text>> blocks = {
      {2, TallyStepText(u"+5", u"·", u"+3")},
      {4, TallyStepText(u"+0", u"+", u"+0")},
      {8, TallyStepText(u"+1", count, u"+0")},
      {10, TallyStepText(u"+0", count, u"+0")},
  };
  const Text expected = LinesWithBlocks(kProduct5And3, blocks);
  EXPECT_EQ(ToUtf8(CalculationOf(RunStep(MultiplyStepText, u"+5", u"·", u"+3", u"1", u"1"))),
            ToUtf8(expected));
  // Every tally block is shown with the tally flag alone.
  EXPECT_EQ(ToUtf8(CalculationOf(RunStep(MultiplyStepText, u"+5", u"·", u"+3", u"0", u"1"))),
            ToUtf8(CalculationOf(blocks[0].second) + CalculationOf(blocks[1].second) +
                   CalculationOf(blocks[2].second) + CalculationOf(blocks[3].second)));
}

// Waiting pairs come first in a product line, then the products made.
TEST(MultiplyStepText, ProductLinesOfSeveralPairs) {
  const Text result = RunStep(MultiplyStepText, u"+12", u"·", u"+3", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+36");
  EXPECT_EQ(
      ToUtf8(CalculationOf(result)),
      ToUtf8(Lines({
          u"+(+(+(+(1)·+(+(A)/+(1)))++(+(2)·+(+(A)/+(0))))·+(+(3)·+(+(A)/+(0))))=",
          u"+(+(+(1)·+(3)·+(+(A)/+(1))·+(+(A)/+(0)))++(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0))))=",
          u"+(+(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(3)·+(+(A)/+(1))·+(+(A)/+(0))))=",
          u"+(+(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(3)·+(+(A)/+(+(1)++(0)))))=",
          u"+(+(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(3)·+(+(A)/+(1))))=",
          u"+(+(+(3)·+(+(A)/+(1)))++(+(6)·+(+(A)/+(0))·+(+(A)/+(0))))=",
          u"+(+(+(3)·+(+(A)/+(1)))++(+(6)·+(+(A)/+(+(0)++(0)))))=",
          u"+(+(+(3)·+(+(A)/+(1)))++(+(6)·+(+(A)/+(0))))=",
      })));
}

// 25 · 4: the units product 20 splits, the tens rows merge into the decimal
// count 10, which splits again; the sorted line closes the calculation.
TEST(MultiplyStepText, MergedTensAreSplitAgain) {
  const Text result = RunStep(MultiplyStepText, u"+25", u"·", u"+4", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+100");
  const Text calculation = CalculationOf(result);
  EXPECT_NE(calculation.find(u"#+(+(+(0)·+(+(A)/+(0)))++(+(+(8)++(2))·+(+(A)/+(1))))=#"
                             u"+(+(+(0)·+(+(A)/+(0)))++(+(10)·+(+(A)/+(1))))=#"),
            Text::npos);
  EXPECT_TRUE(calculation.ends_with(
      u"#+(+(+(1)·+(+(A)/+(2)))++(+(0)·+(+(A)/+(1)))++(+(0)·+(+(A)/+(0))))=#"));
}

TEST(MultiplyStepText, NegativeExponents) {
  const Text result = RunStep(MultiplyStepText, u"+0.5", u"·", u"+0.5", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+0.25");
  EXPECT_NE(CalculationOf(result).find(u"+(+(25)·+(+(A)/+(-(1)+-(1))))"), Text::npos);
  EXPECT_NE(CalculationOf(result).find(u"+(+(2)·+(+(A)/+(+(1)+-(2))))"), Text::npos);
}

// Merged sums can pass 99 once operands have a dozen digits (107 here): such
// a value splits into its units and all its other digits as the tens, which
// are split again in turn, so that the product stays exact.
TEST(MultiplyStepText, SumsOfThreeDigitsSplitIntoTensAndUnits) {
  const Text nines = u"+999999999999";
  EXPECT_EQ(ValueOf(RunStep(MultiplyStepText, nines, u"·", nines, u"0", u"0")),
            u"+999999999998000000000001");
  const Text calculation = CalculationOf(RunStep(MultiplyStepText, nines, u"·", nines, u"1", u"0"));
  EXPECT_NE(calculation.find(u"+(+(+(+(10)·+(+(A)/+(1)))++(+(7)·+(+(A)/+(0))))·+(+(A)/+(12))))=#"),
            Text::npos);
  EXPECT_NE(calculation.find(u"+(+(+(+(1)·+(+(A)/+(1)))++(+(0)·+(+(A)/+(0))))·+(+(A)/+(13))))=#"),
            Text::npos);
}

}  // namespace
}  // namespace jelk
