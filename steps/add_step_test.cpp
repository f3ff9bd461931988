/*
 * Checks the value and the exact line texts of additions on small operands in base A, which is
 * ten. A line is a sum of terms, each a digit times A to its exponent, and ends with "=". Rows of
 * equal exponent are merged first, a digit of ten or more is then split and carried, and the merge
 * runs again over the carries. The rows a merge or a carry makes stand at the end, so a run may
 * need one more line that puts the exponents in falling order.
 */
#include <gtest/gtest.h>

#include "steps/operation_steps.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

// 5 + 6 gives B (11) at exponent 1 and 7 + 8 gives F (15) at exponent 0. B splits into A + 1, and
// its A becomes 1 at exponent 2; F splits into A + 5, and its A becomes 1 at exponent 1. The two
// 1s at exponent 1 merge into 2, and the last line sorts 1, 5, 2 into 1, 2, 5.
const std::vector<Text> kSum57And68 = {
    u"+(+(+(5)·+(+(A)/+(1)))++(+(7)·+(+(A)/+(0)))++(+(6)·+(+(A)/+(1)))++(+(8)·+(+(A)/+(0))))=",
    u"+(+(+(7)·+(+(A)/+(0)))++(+(8)·+(+(A)/+(0)))++(+(+(5)++(6))·+(+(A)/+(1))))=",
    u"+(+(+(7)·+(+(A)/+(0)))++(+(8)·+(+(A)/+(0)))++(+(B)·+(+(A)/+(1))))=",
    u"+(+(+(B)·+(+(A)/+(1)))++(+(+(7)++(8))·+(+(A)/+(0))))=",
    u"+(+(+(B)·+(+(A)/+(1)))++(+(F)·+(+(A)/+(0))))=",
    u"+(+(+(F)·+(+(A)/+(0)))++(+(+(A)++(+(B)-+(A)))·+(+(A)/+(1))))=",
    u"+(+(+(F)·+(+(A)/+(0)))++(+(+(A)++(1))·+(+(A)/+(1))))=",
    u"+(+(+(F)·+(+(A)/+(0)))++(+(A)·+(+(A)/+(1)))++(+(1)·+(+(A)/+(1))))=",
    u"+(+(+(F)·+(+(A)/+(0)))++(+(+(A)/+(1))·+(+(A)/+(1)))++(+(1)·+(+(A)/+(1))))=",
    u"+(+(+(F)·+(+(A)/+(0)))++(+(A)/+(+(1)++(1)))++(+(1)·+(+(A)/+(1))))=",
    u"+(+(+(F)·+(+(A)/+(0)))++(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1)))++(+(+(A)++(+(F)-+(A)))·+(+(A)/+(0))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1)))++(+(+(A)++(5))·+(+(A)/+(0))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1)))++(+(A)·+(+(A)/+(0)))++(+(5)·+(+(A)/+(0))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1)))++(+(+(A)/+(1))·+(+(A)/+(0)))++(+(5)·+(+(A)/"
    u"+(0))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1)))++(+(A)/+(+(1)++(0)))++(+(5)·+(+(A)/+(0))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(1)·+(+(A)/+(1)))++(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(5)·+(+(A)/+(0)))++(+(+(1)++(1))·+(+(A)/+(1))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(5)·+(+(A)/+(0)))++(+(2)·+(+(A)/+(1))))=",
    u"+(+(+(1)·+(+(A)/+(2)))++(+(2)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0))))=",
};

TEST(AddStep, TwentyLinesOf57And68) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+57", u"+", u"+68", true, false));
  EXPECT_EQ(step.value, u"+125");
  EXPECT_EQ(step.lines, kSum57And68);
}

// The tally blocks stand where the moves name them: the digit additions after
// their pair lines, the subtractions after the split lines and the exponent
// sums before the last carry lines.
TEST(AddStep, TallyBlocksBetweenTheLines) {
  // Each number is how many of the twenty lines stand before the block: 5 + 6 comes after the
  // second line, where that sum is still open, and the third line then shows its result B.
  const std::vector<std::pair<std::size_t, std::vector<Text>>> blocks = {
      {2, TallyLines(u"+5", u"+", u"+6")},  {4, TallyLines(u"+7", u"+", u"+8")},
      {6, TallyLines(u"+B", u"-", u"+A")},  {10, TallyLines(u"+1", u"+", u"+1")},
      {12, TallyLines(u"+F", u"-", u"+A")}, {16, TallyLines(u"+1", u"+", u"+0")},
      {18, TallyLines(u"+1", u"+", u"+1")},
  };
  EXPECT_EQ(RunOnOperandRows(MakeTask(u"+57", u"+", u"+68", true, true)).lines,
            LinesWithBlocks(kSum57And68, blocks));
}

TEST(AddStep, CarryTallyBlocksNeedThePlaceLines) {
  // Of the seven blocks the merges are left: 5 + 6, 7 + 8 and the 1 + 1 of the two digits carried
  // to exponent 1. The subtractions and exponent sums belong to carry lines, which are hidden
  // here.
  EXPECT_EQ(RunOnOperandRows(MakeTask(u"+57", u"+", u"+68", false, true)).lines,
            Concatenated({TallyLines(u"+5", u"+", u"+6"), TallyLines(u"+7", u"+", u"+8"),
                          TallyLines(u"+1", u"+", u"+1")}));
}

TEST(AddStep, NoLinesWithBothFlagsOff) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+57", u"+", u"+68", false, false));
  EXPECT_EQ(step.value, u"+125");
  EXPECT_TRUE(step.lines.empty());
}

TEST(AddStep, SplitLineOfTheOnlyRow) {
  // 5 + 5 gives A, exactly the base and so the smallest digit that is carried. The split leaves A
  // - A = 0, which keeps a row of its own, so the units place survives in 10.
  EXPECT_EQ(RunOnOperandRows(MakeTask(u"+5", u"+", u"+5", true, false)).lines,
            (std::vector<Text>{
                u"+(+(+(5)·+(+(A)/+(0)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(+(5)++(5))·+(+(A)/+(0))))=",
                u"+(+(+(A)·+(+(A)/+(0))))=",
                u"+(+(+(+(A)++(+(A)-+(A)))·+(+(A)/+(0))))=",
                u"+(+(+(+(A)++(0))·+(+(A)/+(0))))=",
                u"+(+(+(A)·+(+(A)/+(0)))++(+(0)·+(+(A)/+(0))))=",
                u"+(+(+(+(A)/+(1))·+(+(A)/+(0)))++(+(0)·+(+(A)/+(0))))=",
                u"+(+(+(A)/+(+(1)++(0)))++(+(0)·+(+(A)/+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(0)·+(+(A)/+(0))))=",
            }));
}

// The carry from exponent -1 goes to the exponent -0, which merges with the
// units; the carry lines show the negative exponent with "-", and 1 + -1 is
// shown as the tally writes it, +0.
TEST(AddStep, CarryFromANegativeExponent) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+0.5", u"+", u"+0.5", true, false));
  // The tenths carry 1 and keep a 0, which is still written: 1.0 and not 1.
  EXPECT_EQ(step.value, u"+1.0");
  EXPECT_TRUE(
      HoldsRun(step.lines, {u"+(+(+(0)·+(+(A)/+(0)))++(+(A)/+(+(1)+-(1)))++(+(0)·+(+(A)/-(1))))=",
                            u"+(+(+(0)·+(+(A)/+(0)))++(+(1)·+(+(A)/+(0)))++(+(0)·+(+(A)/-(1))))=",
                            u"+(+(+(0)·+(+(A)/-(1)))++(+(+(0)++(1))·+(+(A)/+(0))))="}));
  // The run above stops at the open sum 0 + 1. The merged units then stand behind the tenths, and
  // this last line brings them back in front.
  EXPECT_EQ(step.lines.back(), u"+(+(+(1)·+(+(A)/+(0)))++(+(0)·+(+(A)/-(1))))=");
}

TEST(AddStep, SortedLineAfterAMergeBehindTheTenths) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+12.5", u"+", u"+3", true, false));
  EXPECT_EQ(step.value, u"+15.5");
  // The merged 2 + 3 leaves the exponents in the order 1, -1, 0. No digit reaches ten, so the
  // fourth line changes the order alone.
  EXPECT_EQ(step.lines,
            (std::vector<Text>{
                u"+(+(+(1)·+(+(A)/+(1)))++(+(2)·+(+(A)/+(0)))++(+(5)·+(+(A)/-(1)))++(+(3)·+(+(A)/"
                u"+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/-(1)))++(+(+(2)++(3))·+(+(A)/+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/-(1)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0)))++(+(5)·+(+(A)/-(1))))=",
            }));
}

TEST(AddStep, ResultSignOpensEveryLine) {
  // Both operands are signed "+"; the "-" is the sign of the result, so it stands before the outer
  // bracket while the terms inside keep their "+".
  const StepResult step =
      RunOnOperandRows(StepTask{u"+2", u"+3", {}, u"+", u"-", u"A", true, false, nullptr});
  EXPECT_EQ(step.value, u"-5");
  EXPECT_EQ(step.lines, (std::vector<Text>{
                            u"-(+(+(2)·+(+(A)/+(0)))++(+(3)·+(+(A)/+(0))))=",
                            u"-(+(+(+(2)++(3))·+(+(A)/+(0))))=",
                            u"-(+(+(5)·+(+(A)/+(0))))=",
                        }));
}

}  // namespace
}  // namespace jelk
