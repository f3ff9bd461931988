#include <gtest/gtest.h>

#include "steps/operation_steps.h"
#include "steps/tally_step.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

const std::vector<Text> kProduct5And3 = {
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

TEST(MultiplyStep, ElevenLinesOf5Times3) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+5", u"·", u"+3", true, false));
  EXPECT_EQ(step.value, u"+15");
  EXPECT_EQ(step.lines, kProduct5And3);
}

// The tally blocks of 5 · 3, of the exponent sum 0 + 0 and of the two split
// sums 1 + 0 and 0 + 0 stand after lines 2, 4, 8 and 10; the split sums are
// counts, written in decimal.
TEST(MultiplyStep, TallyBlocksBetweenTheLines) {
  const std::vector<std::pair<std::size_t, std::vector<Text>>> blocks = {
      {2, TallyLines(u"+5", u"·", u"+3")},
      {4, TallyLines(u"+0", u"+", u"+0")},
      {8, TallyLines(u"+1", u"+", u"+0", TallyCount::kDecimal)},
      {10, TallyLines(u"+0", u"+", u"+0", TallyCount::kDecimal)},
  };
  EXPECT_EQ(RunOnOperandRows(MakeTask(u"+5", u"·", u"+3", true, true)).lines,
            LinesWithBlocks(kProduct5And3, blocks));
  // Every tally block is shown with the tally flag alone.
  EXPECT_EQ(RunOnOperandRows(MakeTask(u"+5", u"·", u"+3", false, true)).lines,
            Concatenated({blocks[0].second, blocks[1].second, blocks[2].second, blocks[3].second}));
}

// Waiting pairs come first in a product line, then the products made.
TEST(MultiplyStep, ProductLinesOfSeveralPairs) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+12", u"·", u"+3", true, false));
  EXPECT_EQ(step.value, u"+36");
  EXPECT_EQ(
      step.lines,
      (std::vector<Text>{
          u"+(+(+(+(1)·+(+(A)/+(1)))++(+(2)·+(+(A)/+(0))))·+(+(3)·+(+(A)/+(0))))=",
          u"+(+(+(1)·+(3)·+(+(A)/+(1))·+(+(A)/+(0)))++(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0))))=",
          u"+(+(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(3)·+(+(A)/+(1))·+(+(A)/+(0))))=",
          u"+(+(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(3)·+(+(A)/+(+(1)++(0)))))=",
          u"+(+(+(2)·+(3)·+(+(A)/+(0))·+(+(A)/+(0)))++(+(3)·+(+(A)/+(1))))=",
          u"+(+(+(3)·+(+(A)/+(1)))++(+(6)·+(+(A)/+(0))·+(+(A)/+(0))))=",
          u"+(+(+(3)·+(+(A)/+(1)))++(+(6)·+(+(A)/+(+(0)++(0)))))=",
          u"+(+(+(3)·+(+(A)/+(1)))++(+(6)·+(+(A)/+(0))))=",
      }));
}

// 25 · 4: the units product 20 splits, the tens rows merge into the decimal
// count 10, which splits again; the sorted line closes the calculation.
TEST(MultiplyStep, MergedTensAreSplitAgain) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+25", u"·", u"+4", true, false));
  EXPECT_EQ(step.value, u"+100");
  EXPECT_TRUE(HoldsRun(step.lines, {u"+(+(+(0)·+(+(A)/+(0)))++(+(+(8)++(2))·+(+(A)/+(1))))=",
                                    u"+(+(+(0)·+(+(A)/+(0)))++(+(10)·+(+(A)/+(1))))="}));
  EXPECT_EQ(step.lines.back(),
            u"+(+(+(1)·+(+(A)/+(2)))++(+(0)·+(+(A)/+(1)))++(+(0)·+(+(A)/+(0))))=");
}

TEST(MultiplyStep, NegativeExponents) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+0.5", u"·", u"+0.5", true, false));
  EXPECT_EQ(step.value, u"+0.25");
  EXPECT_TRUE(SomeLineHolds(step.lines, u"+(+(25)·+(+(A)/+(-(1)+-(1))))"));
  EXPECT_TRUE(SomeLineHolds(step.lines, u"+(+(2)·+(+(A)/+(+(1)+-(2))))"));
}

// Merged sums can pass 99 once operands have a dozen digits (107 here): such
// a value splits into its units and all its other digits as the tens, which
// are split again in turn, so that the product stays exact.
TEST(MultiplyStep, SumsOfThreeDigitsSplitIntoTensAndUnits) {
  const Text nines = u"+999999999999";
  EXPECT_EQ(RunOnOperandRows(MakeTask(nines, u"·", nines, false, false)).value,
            u"+999999999998000000000001");
  const std::vector<Text> lines = RunOnOperandRows(MakeTask(nines, u"·", nines, true, false)).lines;
  // The split lines end with the split sum.
  EXPECT_TRUE(
      SomeLineHolds(lines, u"+(+(+(+(10)·+(+(A)/+(1)))++(+(7)·+(+(A)/+(0))))·+(+(A)/+(12))))="));
  EXPECT_TRUE(
      SomeLineHolds(lines, u"+(+(+(+(1)·+(+(A)/+(1)))++(+(0)·+(+(A)/+(0))))·+(+(A)/+(13))))="));
}

}  // namespace
}  // namespace jelk
