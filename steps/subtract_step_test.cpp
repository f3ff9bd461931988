#include <gtest/gtest.h>

#include "steps/operation_steps.h"
#include "testing/step_test_support.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

TEST(SubtractStepText, FifteenLinesOf52Less17) {
  const Text result = RunStep(SubtractStepText, u"+52", u"-", u"+17", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+35");
  EXPECT_EQ(ToUtf8(CalculationOf(result)),
            ToUtf8(Lines({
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
            })));
}

TEST(SubtractStepText, SingleDigitsWithBothFlags) {
  const Text result = RunStep(SubtractStepText, u"+5", u"-", u"+3", u"1", u"1");
  EXPECT_EQ(ToUtf8(result), ToUtf8(u"+2 " +
                                   Lines({u"+(+(+(5)·+(+(A)/+(0)))-+(+(3)·+(+(A)/+(0))))=",
                                          u"++(+(+(5)-+(3))·+(+(A)/+(0)))="}) +
                                   CalculationOf(TallyStepText(u"+5", u"-", u"+3")) +
                                   Lines({u"++(+(2)·+(+(A)/+(0)))="})));
}

// The borrow's tally blocks need both flags: the subtraction of the base and
// the exponent sum stand after the split line and before the last borrow line.
TEST(SubtractStepText, BorrowTallyBlocks) {
  const Text withBoth = CalculationOf(RunStep(SubtractStepText, u"+52", u"-", u"+17", u"1", u"1"));
  const Text split = u"+(+(+(4)·+(+(A)/+(1)))++(+(-(A)++(-(5)++(A)))·+(+(A)/+(0))))=#";
  EXPECT_NE(withBoth.find(split + CalculationOf(TallyStepText(u"-5", u"+", u"+A"))), Text::npos);
  EXPECT_NE(withBoth.find(u"+(+(+(4)·+(+(A)/+(1)))-+(+(A)/+(+(1)++(0)))++(+(5)·+(+(A)/+(0))))=#" +
                          CalculationOf(TallyStepText(u"+1", u"+", u"+0"))),
            Text::npos);
  EXPECT_EQ(ToUtf8(CalculationOf(RunStep(SubtractStepText, u"+52", u"-", u"+17", u"0", u"1"))),
            ToUtf8(CalculationOf(TallyStepText(u"+5", u"-", u"+1")) +
                   CalculationOf(TallyStepText(u"+2", u"-", u"+7")) +
                   CalculationOf(TallyStepText(u"+4", u"-", u"+1"))));
}

TEST(SubtractStepText, EqualOperandsMergeIntoTheOnlyRow) {
  EXPECT_EQ(ToUtf8(RunStep(SubtractStepText, u"+5", u"-", u"+5", u"1", u"0")),
            ToUtf8(u"+0 " + Lines({u"+(+(+(5)·+(+(A)/+(0)))-+(+(5)·+(+(A)/+(0))))=",
                                   u"++(+(+(5)-+(5))·+(+(A)/+(0)))=", u"++(+(0)·+(+(A)/+(0)))="})));
}

TEST(SubtractStepText, NoLinesWithBothFlagsOff) {
  EXPECT_EQ(RunStep(SubtractStepText, u"+100", u"-", u"+1", u"0", u"0"), u"+099 ");
}

// A merge of a negative digit with an equal positive one leaves -0, which is
// never borrowed; with the tally lines shown the rows are written unsigned
// after the moves.
TEST(SubtractStepText, NegativeZeroStaysToTheEnd) {
  const Text places = u"#1,1¤A/0#2,1¤A/0#3,1¤A/0#1,2¤5#2,2¤3#3,2¤2#";
  const Text result = SubtractStepText(u"+5", u"+32", u"-", u"+", places, u"1", u"1", u"A", Text());
  EXPECT_EQ(ValueOf(result), u"+0");
  const Text calculation = CalculationOf(result);
  EXPECT_NE(calculation.find(u"#-+(0)=#-(0)##+-(+(0)·+(+(A)/+(0)))=#+(+(+(0)·+(+(A)/+(0))))=#"),
            Text::npos);
  EXPECT_TRUE(calculation.ends_with(u"##+-(+(0)·+(+(A)/+(0)))=#+(+(+(0)·+(+(A)/+(0))))=#"));
  const Text placeOnly =
      SubtractStepText(u"+5", u"+32", u"-", u"+", places, u"1", u"0", u"A", Text());
  EXPECT_TRUE(placeOnly.ends_with(u"=#+-(+(0)·+(+(A)/+(0)))=#"));
}

}  // namespace
}  // namespace jelk
