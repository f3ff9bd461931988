#include <gtest/gtest.h>

#include "steps/operation_steps.h"
#include "testing/step_test_support.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

const std::initializer_list<const char16_t*> kSum57And68 = {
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

TEST(AddStepText, TwentyLinesOf57And68) {
  const Text result = RunStep(AddStepText, u"+57", u"+", u"+68", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+125");
  EXPECT_EQ(ToUtf8(CalculationOf(result)), ToUtf8(Lines(kSum57And68)));
}

// The tally blocks stand where the moves name them: the digit additions after
// their pair lines, the subtractions after the split lines and the exponent
// sums before the last carry lines.
TEST(AddStepText, TallyBlocksBetweenTheLines) {
  const std::vector<std::pair<std::size_t, Text>> blocks = {
      {2, TallyStepText(u"+5", u"+", u"+6")},  {4, TallyStepText(u"+7", u"+", u"+8")},
      {6, TallyStepText(u"+B", u"-", u"+A")},  {10, TallyStepText(u"+1", u"+", u"+1")},
      {12, TallyStepText(u"+F", u"-", u"+A")}, {16, TallyStepText(u"+1", u"+", u"+0")},
      {18, TallyStepText(u"+1", u"+", u"+1")},
  };
  const Text expected = LinesWithBlocks(kSum57And68, blocks);
  EXPECT_EQ(ToUtf8(CalculationOf(RunStep(AddStepText, u"+57", u"+", u"+68", u"1", u"1"))),
            ToUtf8(expected));
}

TEST(AddStepText, CarryTallyBlocksNeedThePlaceLines) {
  const Text expected = CalculationOf(TallyStepText(u"+5", u"+", u"+6")) +
                        CalculationOf(TallyStepText(u"+7", u"+", u"+8")) +
                        CalculationOf(TallyStepText(u"+1", u"+", u"+1"));
  EXPECT_EQ(ToUtf8(CalculationOf(RunStep(AddStepText, u"+57", u"+", u"+68", u"0", u"1"))),
            ToUtf8(expected));
}

TEST(AddStepText, NoLinesWithBothFlagsOff) {
  EXPECT_EQ(RunStep(AddStepText, u"+57", u"+", u"+68", u"0", u"0"), u"+125 ");
}

TEST(AddStepText, SplitLineOfTheOnlyRow) {
  const Text calculation = CalculationOf(RunStep(AddStepText, u"+5", u"+", u"+5", u"1", u"0"));
  EXPECT_EQ(ToUtf8(calculation), ToUtf8(Lines({
                                     u"+(+(+(5)·+(+(A)/+(0)))++(+(5)·+(+(A)/+(0))))=",
                                     u"+(+(+(+(5)++(5))·+(+(A)/+(0))))=",
                                     u"+(+(+(A)·+(+(A)/+(0))))=",
                                     u"+(+(+(+(A)++(+(A)-+(A)))·+(+(A)/+(0))))=",
                                     u"+(+(+(+(A)++(0))·+(+(A)/+(0))))=",
                                     u"+(+(+(A)·+(+(A)/+(0)))++(+(0)·+(+(A)/+(0))))=",
                                     u"+(+(+(+(A)/+(1))·+(+(A)/+(0)))++(+(0)·+(+(A)/+(0))))=",
                                     u"+(+(+(A)/+(+(1)++(0)))++(+(0)·+(+(A)/+(0))))=",
                                     u"+(+(+(1)·+(+(A)/+(1)))++(+(0)·+(+(A)/+(0))))=",
                                 })));
}

// The carry from exponent -1 goes to the exponent -0, which merges with the
// units; the carry lines show the negative exponent with "-", and 1 + -1 is
// shown as the tally writes it, +0.
TEST(AddStepText, CarryFromANegativeExponent) {
  const Text result = RunStep(AddStepText, u"+0.5", u"+", u"+0.5", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+1.0");
  const Text calculation = CalculationOf(result);
  EXPECT_NE(calculation.find(u"+(+(0)·+(+(A)/+(0)))++(+(A)/+(+(1)+-(1)))++(+(0)·+(+(A)/-(1))))=#"),
            Text::npos);
  EXPECT_NE(calculation.find(u"++(+(1)·+(+(A)/+(0)))++(+(0)·+(+(A)/-(1))))=#"), Text::npos);
  EXPECT_NE(calculation.find(u"+(+(+(0)·+(+(A)/-(1)))++(+(+(0)++(1))·+(+(A)/+(0))))=#"),
            Text::npos);
  EXPECT_TRUE(calculation.ends_with(u"#+(+(+(1)·+(+(A)/+(0)))++(+(0)·+(+(A)/-(1))))=#"));
}

TEST(AddStepText, SortedLineAfterAMergeBehindTheTenths) {
  const Text result = RunStep(AddStepText, u"+12.5", u"+", u"+3", u"1", u"0");
  EXPECT_EQ(ValueOf(result), u"+15.5");
  EXPECT_EQ(ToUtf8(CalculationOf(result)),
            ToUtf8(Lines({
                u"+(+(+(1)·+(+(A)/+(1)))++(+(2)·+(+(A)/+(0)))++(+(5)·+(+(A)/-(1)))++(+(3)·+(+(A)/"
                u"+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/-(1)))++(+(+(2)++(3))·+(+(A)/+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/-(1)))++(+(5)·+(+(A)/+(0))))=",
                u"+(+(+(1)·+(+(A)/+(1)))++(+(5)·+(+(A)/+(0)))++(+(5)·+(+(A)/-(1))))=",
            })));
}

TEST(AddStepText, ResultSignOpensEveryLine) {
  const Text result = AddStepText(u"+2", u"+3", u"+", u"-", BuildPlaceList(u"+2", u"+3", u"A"),
                                  u"1", u"0", u"A", Text());
  EXPECT_EQ(ToUtf8(result), ToUtf8(u"-5 " + Lines({
                                                u"-(+(+(2)·+(+(A)/+(0)))++(+(3)·+(+(A)/+(0))))=",
                                                u"-(+(+(+(2)++(3))·+(+(A)/+(0))))=",
                                                u"-(+(+(5)·+(+(A)/+(0))))=",
                                            })));
}

}  // namespace
}  // namespace jelk
