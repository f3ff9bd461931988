/*
 * Runs the subtraction step on small operands and compares its value and calculation lines as
 * exact text, so a change in merge order, row placement or brackets fails here. The two flags
 * given to MakeTask turn on the place lines and the tally lines, in that order. The last case
 * hands the step its own rows in place of the operands' digits.
 */
#include <gtest/gtest.h>

#include "steps/operation_steps.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

TEST(SubtractStep, FifteenLinesOf52Less17) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+52", u"-", u"+17", true, false));
  EXPECT_EQ(step.value, u"+35");
  // Two opening lines, two for each merge of 5 - 1 and 2 - 7, six for the borrow that turns -5
  // units into 5 units and -1 ten, two for merging 4 - 1, and one that puts the places back in
  // order.
  EXPECT_EQ(step.lines,
            (std::vector<Text>{
                u"+(+(+(5)·+(+(A)/+(1)))++(+(2)·+(+(A)/+(0)))-+(+(+(1)·+(+(A)/+(1)))++(+(7)·+(+(A)/"
                u"+(0)))))=",
                u"+(+(+(5)·+(+(A)/+(1)))++(+(2)·+(+(A)/+(0)))-+(+(1)·+(+(A)/+(1)))-+(+(7)·+(+(A)/"
                u"+(0))))=",
                u"+(+(+(2)·+(+(A)/+(0)))-+(+(7)·+(+(A)/+(0)))++(+(+(5)-+(1))·+(+(A)/+(1))))=",
                u"+(+(+(2)·+(+(A)/+(0)))-+(+(7)·+(+(A)/+(0)))++(+(4)·+(+(A)/+(1))))=",
                u"+(+(+(4)·+(+(A)/+(1)))++(+(+(2)-+(7))·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))-+(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))++(+(-(A)++(-(5)++(A)))·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))++(+(-(A)++(5))·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))-+(+(A)·+(+(A)/+(0)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))-+(+(+(A)/+(1))·+(+(A)/+(0)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))-+(+(A)/+(+(1)++(0)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(4)·+(+(A)/+(1)))-+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(5)·+(+(A)/+(0)))++(+(+(4)-+(1))·+(+(A)/+(1))))=",
                u"+(+(+(5)·+(+(A)/+(0)))++(+(3)·+(+(A)/+(1))))=",
                u"+(+(+(3)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0))))=",
            }));
}

TEST(SubtractStep, SingleDigitsWithBothFlags) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+5", u"-", u"+3", true, true));
  EXPECT_EQ(step.value, u"+2");
  // A one-digit second operand gets no grouped line, so one opening line is left; the merge's
  // tally stands between its two lines.
  EXPECT_EQ(step.lines, Concatenated({{u"+(+(+(5)·+(+(A)/+(0)))-+(+(3)·+(+(A)/+(0))))=",
                                       u"++(+(+(5)-+(3))·+(+(A)/+(0)))="},
                                      TallyLines(u"+5", u"-", u"+3"),
                                      {u"++(+(2)·+(+(A)/+(0)))="}}));
}

// The borrow's tally blocks need both flags: the subtraction of the base and
// the exponent sum stand after the split line and before the last borrow line.
TEST(SubtractStep, BorrowTallyBlocks) {
  const std::vector<Text> withBoth =
      RunOnOperandRows(MakeTask(u"+52", u"-", u"+17", true, true)).lines;
  // The -5 is split into -A and -5 + A, that is -10 + 5, so this tally supplies the units digit
  // that stays.
  EXPECT_TRUE(HoldsRun(
      withBoth, Concatenated({{u"+(+(+(4)·+(+(A)/+(1)))++(+(-(A)++(-(5)++(A)))·+(+(A)/+(0))))="},
                              TallyLines(u"-5", u"+", u"+A")})));
  // The -A at exponent 0 is a -1 at exponent 1 + 0.
  EXPECT_TRUE(HoldsRun(
      withBoth,
      Concatenated({{u"+(+(+(4)·+(+(A)/+(1)))-+(+(A)/+(+(1)++(0)))++(+(5)·+(+(A)/+(0))))="},
                    TallyLines(u"+1", u"+", u"+0")})));
  // With the place lines off, only the merges leave tallies; 4 - 1 comes last because the borrow
  // makes its -1.
  EXPECT_EQ(RunOnOperandRows(MakeTask(u"+52", u"-", u"+17", false, true)).lines,
            Concatenated({TallyLines(u"+5", u"-", u"+1"), TallyLines(u"+2", u"-", u"+7"),
                          TallyLines(u"+4", u"-", u"+1")}));
}

TEST(SubtractStep, EqualOperandsMergeIntoTheOnlyRow) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+5", u"-", u"+5", true, false));
  EXPECT_EQ(step.value, u"+0");
  EXPECT_EQ(step.lines,
            (std::vector<Text>{u"+(+(+(5)·+(+(A)/+(0)))-+(+(5)·+(+(A)/+(0))))=",
                               u"++(+(+(5)-+(5))·+(+(A)/+(0)))=", u"++(+(0)·+(+(A)/+(0)))="}));
}

// Two borrows, one per pass: 0 - 1 leaves -1 units, which become 9 and -1 ten; the tens do the
// same; 1 - 1 leaves 0 hundreds, a zero that stays in the value.
TEST(SubtractStep, NoLinesWithBothFlagsOff) {
  const StepResult step = RunOnOperandRows(MakeTask(u"+100", u"-", u"+1", false, false));
  EXPECT_EQ(step.value, u"+099");
  EXPECT_TRUE(step.lines.empty());
}

// A merge of a negative digit with an equal positive one leaves -0, which is
// never borrowed; with the tally lines shown the rows are written unsigned
// after the moves.
TEST(SubtractStep, NegativeZeroStaysToTheEnd) {
  // The rows of 5, 3 and 2, all at the units.
  const std::vector<PlaceRow> rows = {MakeRow(u"A/0", u"5"), MakeRow(u"A/0", u"3"),
                                      MakeRow(u"A/0", u"2")};
  // Only the first row counts positive, as +5 has one digit. Returning the rows by value gives
  // each run a fresh copy, since the step changes their signs.
  const auto run = [&rows](bool showTally) {
    return RunStep(MakeTask(u"+5", u"-", u"+32", true, showTally), [&rows] { return rows; });
  };
  const StepResult step = run(true);
  EXPECT_EQ(step.value, u"+0");
  // The last tally is -2 + 2: equal strokes keep the first operand's sign, so the row is -0
  // although the step's value is +0.
  EXPECT_TRUE(EndsWithRun(step.lines, {u"-+(0)=", u"-(0)", u"", u"+-(+(0)·+(+(A)/+(0)))=",
                                       u"+(+(+(0)·+(+(A)/+(0))))="}));
  // The merged 5 - 3 goes behind the waiting -2, so -2 is the first operand of the next merge.
  EXPECT_EQ(run(false).lines,
            (std::vector<Text>{
                u"+(+(+(5)·+(+(A)/+(0)))-+(+(+(3)·+(+(A)/+(0)))++(+(2)·+(+(A)/+(0)))))=",
                u"+(+(+(5)·+(+(A)/+(0)))-+(+(3)·+(+(A)/+(0)))-+(+(2)·+(+(A)/+(0))))=",
                u"+(-(+(2)·+(+(A)/+(0)))++(+(+(5)-+(3))·+(+(A)/+(0))))=",
                u"+(-(+(2)·+(+(A)/+(0)))++(+(2)·+(+(A)/+(0))))=",
                u"++(+(-(2)++(2))·+(+(A)/+(0)))=",
                u"+-(+(0)·+(+(A)/+(0)))=",
            }));
}

}  // namespace
}  // namespace jelk
