/*
 * Feeds raw last lines such as +(x)=+(+(5)-+(3)) to Calculate and compares the lines, count,
 * result line or refusal that come back with exact texts. The tests pass no sink, so a finished
 * calculation returns its lines in the result. Settings start from Defaults or Quiet and are
 * changed per test, which separates what the arithmetic gives from what the show options add.
 * Where step or division lines are expected, they are taken from a direct call of the step, so
 * these tests fix the lines around them. The last test checks the place list of the written steps
 * by itself.
 */
#include "solve/calculation.h"

#include <gtest/gtest.h>

#include "division/division_step.h"
#include "steps/operation_steps.h"
#include "testing/step_test_support.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

SolveSettings Defaults() { return ReadSettings(SolveOptions()); }

// Approximation stays as the defaults have it, which is off: the quiet division further down
// expects no "Deling:" heading.
SolveSettings Quiet() {
  SolveSettings settings = Defaults();
  settings.showPlaceCalculation = false;
  settings.showTallyCalculation = false;
  return settings;
}

TEST(Calculate, TheWorkedExampleOfXPlusThree) {
  const Calculation quiet = Calculate(u"+(x)=+(+(5)-+(3))", Quiet());
  EXPECT_EQ(quiet.kind, Calculation::Kind::kDone);
  EXPECT_EQ(quiet.lines,
            (std::vector<Text>{u"+(x)=", u"+(+(5)-+(3))=", u"++(2.000)=", u"+(2.000)"}));
  // Only ++(2.000)= and +(2.000) count. The x side and the opening number side are written without
  // raising the count.
  EXPECT_EQ(quiet.count, 2);
  EXPECT_EQ(quiet.resultLine, u"+(x)=+(2.000)");

  // The step is run by itself on 5 - 3, so that a change in its layout does not break this test;
  // only its position between task line and value line is fixed here.
  const StepResult step = RunOnOperandRows(MakeTask(u"+5", u"-", u"+3", true, true));
  const Calculation shown = Calculate(u"+(x)=+(+(5)-+(3))", Defaults());
  EXPECT_EQ(shown.lines,
            Concatenated({{u"+(x)=", u"+(+(5)-+(3))=", u"", u"Fratrekking:", u"+(+(5)-+(3))="},
                          step.lines,
                          {u"+(2.000)", u"", u"++(2.000)=", u"+(2.000)"}}));
  // The heading, blank lines and step lines add nothing to the count, so it equals the quiet one.
  EXPECT_EQ(shown.count, 2);
  EXPECT_EQ(shown.resultLine, u"+(x)=+(2.000)");
}

// In these cases the count is two less than the number of lines, as the two opening lines are not
// counted: +(5) alone gives 0, and 2+3+4 gives three further lines and so 3.
TEST(Calculate, NumberSidesAndTheirLines) {
  struct Case {
    const char16_t* lastLine;
    std::vector<Text> lines;
    long long count;
  };
  const Case cases[] = {
      // A single number: no step and no places added.
      {u"+(x)=+(5)", {u"+(x)=", u"+(5)"}, 0},
      // Three operands: the first result waits unpadded, the last is padded.
      {u"+(x)=+(+(2)++(3)++(4))",
       {u"+(x)=", u"+(+(2)++(3)++(4))=", u"+(+(5)++(4))=", u"++(9.000)=", u"+(9.000)"},
       3},
      // Innermost group first; a negative result keeps its sign.
      {u"+(x)=+(+(2)-+(+(3)·+(4)))",
       {u"+(x)=", u"+(+(2)-+(+(3)·+(4)))=", u"+(+(2)-++(12.000))=", u"+(+(2)-+(12.000))=",
        u"+-(10.000)=", u"-(10.000)"},
       4},
      {u"+(x)=+(+(+(2)++(3))·+(4))",
       {u"+(x)=", u"+(+(+(2)++(3))·+(4))=", u"+(++(5.000)·+(4))=", u"+(+(5.000)·+(4))=",
        u"++(20.000)=", u"+(20.000)"},
       4},
      // A negated side: the sign product turns -+ into -.
      {u"+(x)=-(+(5)-+(3))", {u"+(x)=", u"-(+(5)-+(3))=", u"-+(2.000)=", u"-(2.000)"}, 2},
      // Of two groups of one layer the first with children goes first.
      {u"+(x)=+(+(+(1)++(1))·+(+(2)++(2)))",
       {u"+(x)=", u"+(+(+(1)++(1))·+(+(2)++(2)))=", u"+(++(2.000)·+(+(2)++(2)))=",
        u"+(+(2.000)·+(+(2)++(2)))=", u"+(+(2.000)·++(4.000))=", u"+(+(2.000)·+(4.000))=",
        u"++(8.000)=", u"+(8.000)"},
       6},
      {u"+(x)=+(+(9)\\+(2))", {u"+(x)=", u"+(+(9)\\+(2))=", u"++(3.000)=", u"+(3.000)"}, 2},
      {u"+(x)=+(+(2)/+(0.5))", {u"+(x)=", u"+(+(2)/+(0.5))=", u"++(1.414)=", u"+(1.414)"}, 2},
      {u"+(x)=+(+(10)/+(20))",
       {u"+(x)=", u"+(+(10)/+(20))=", u"++(100000000000000000000.000)=",
        u"+(100000000000000000000.000)"},
       2},
      // A division by zero, also one that more operations follow, and a power
      // without a finite result give no value.
      {u"+(x)=+(+(6):+(0))", {u"+(x)=", u"+(+(6):+(0))=", u"Ingen utfall."}, 1},
      {u"+(x)=+(+(6):+(0):+(2))", {u"+(x)=", u"+(+(6):+(0):+(2))=", u"Ingen utfall."}, 1},
      {u"+(x)=+(+(+(6):+(0))++(1))", {u"+(x)=", u"+(+(+(6):+(0))++(1))=", u"Ingen utfall."}, 1},
      {u"+(x)=+(+(0)/-(1))", {u"+(x)=", u"+(+(0)/-(1))=", u"Ingen utfall."}, 1},
  };
  for (const Case& c : cases) {
    const Calculation calculation = Calculate(c.lastLine, Quiet());
    EXPECT_EQ(calculation.kind, Calculation::Kind::kDone) << ToUtf8(c.lastLine);
    EXPECT_EQ(calculation.lines, c.lines) << ToUtf8(c.lastLine);
    EXPECT_EQ(calculation.count, c.count) << ToUtf8(c.lastLine);
    // The result line repeats the last line after its "=" was dropped, also when that line is
    // "Ingen utfall.".
    EXPECT_EQ(calculation.resultLine, u"+(x)=" + c.lines.back()) << ToUtf8(c.lastLine);
  }
}

TEST(Calculate, FinalPlacesAndRounding) {
  SolveSettings options = Quiet();
  // 1.5+1 is 2.5; with no places it becomes 3 when rounded and 2 when cut.
  options.finalPlaces.number = 0;
  options.roundFinal = true;
  EXPECT_EQ(Calculate(u"+(x)=+(+(1.5)++(1))", options).resultLine, u"+(x)=+(3)");
  options.roundFinal = false;
  EXPECT_EQ(Calculate(u"+(x)=+(+(1.5)++(1))", options).resultLine, u"+(x)=+(2)");
  // The first product, 1.25, is an intermediate result and is cut to 1.2 at one place. The second
  // product starts from that 1.2, so the two final places show 1.20 and not 1.25.
  options.intermediatePlaces.number = 1;
  options.finalPlaces.number = 2;
  EXPECT_EQ(Calculate(u"+(x)=+(+(1.25)·+(1)·+(1))", options).lines,
            (std::vector<Text>{u"+(x)=", u"+(+(1.25)·+(1)·+(1))=", u"+(+(1.2)·+(1))=", u"++(1.20)=",
                               u"+(1.20)"}));
}

TEST(Calculate, HeadingsTaskLinesAndResultLines) {
  // Tallies alone are enough for the heading, but the task line and the value line under it depend
  // on the place calculation, so neither is expected here.
  SolveSettings tallyOnly = Quiet();
  tallyOnly.showTallyCalculation = true;
  const Calculation power = Calculate(u"+(x)=+(+(2)/+(3))", tallyOnly);
  EXPECT_EQ(power.lines, (std::vector<Text>{u"+(x)=", u"+(+(2)/+(3))=", u"", u"Opphøying:",
                                            u"++(8.000)=", u"+(8.000)"}));

  // A root is computed directly and writes no step lines, so the value line follows the task line
  // at once.
  const Calculation root = Calculate(u"+(x)=+(+(27)\\+(3))", Defaults());
  EXPECT_EQ(root.lines,
            (std::vector<Text>{u"+(x)=", u"+(+(27)\\+(3))=", u"", u"Nedhøying:", u"+(+(27)\\+(3))=",
                               u"+(3.000)", u"", u"++(3.000)=", u"+(3.000)"}));

  // Normalisation that changes an operand adds the restated task line.
  SolveSettings placesOnly = Quiet();
  placesOnly.showPlaceCalculation = true;
  // 5 + -3 is normalised to 5 - 3 before the heading is chosen, hence "Fratrekking:" for a typed
  // plus.
  const Calculation sum = Calculate(u"+(x)=+(+(5)+-(3))", placesOnly);
  // An ASSERT, since the indexing below would read past the end of a shorter list.
  ASSERT_GE(sum.lines.size(), 6u);
  EXPECT_EQ(sum.lines[2], u"");
  EXPECT_EQ(sum.lines[3], u"Fratrekking:");
  EXPECT_EQ(sum.lines[4], u"+(+(5)+-(3))=");
  EXPECT_EQ(sum.lines[5], u"+(+(5)-+(3))=");
  EXPECT_EQ(sum.resultLine, u"+(x)=+(2.000)");
}

TEST(Calculate, DivisionWithItsTrail) {
  SolveSettings options = Quiet();
  options.showApproximation = true;
  // Started from a count of 0, as the calculation's own count still is when it reaches this
  // division, so the two counts can be compared.
  const QuotientOutcome quotient = DivideMagnitudes(u"+12", u"+5", u":", u"+", options, 0);
  const Calculation division = Calculate(u"+(x)=+(+(12):+(5))", options);
  EXPECT_EQ(division.lines,
            Concatenated({{u"+(x)=", u"+(+(12):+(5))=", u"", u"Deling:", u"+(+(12):+(5))="},
                          quotient.trail,
                          {u"+(2.400)", u"", u"++(2.400)=", u"+(2.400)"}}));
  // The 2 are the side lines ++(2.400)= and +(2.400), which come after the division.
  EXPECT_EQ(division.count, quotient.count + 2);

  // Without the trail the division's own lines still count.
  const Calculation quiet = Calculate(u"+(x)=+(+(12):+(5))", Quiet());
  EXPECT_EQ(quiet.lines,
            (std::vector<Text>{u"+(x)=", u"+(+(12):+(5))=", u"++(2.400)=", u"+(2.400)"}));
  EXPECT_EQ(quiet.count, division.count);
}

TEST(Calculate, MessagesAndStops) {
  // No RootWithoutValue is passed, so the negative radicand is refused and does not give "Ingen
  // utfall.".
  const Calculation root = Calculate(u"+(x)=+(-(8)\\+(3))", Defaults());
  EXPECT_EQ(root.kind, Calculation::Kind::kMessage);
  EXPECT_EQ(root.refusal, Refusal::kNegativeRoot);
  // A calculation that ends early returns before the collected lines are moved into its result.
  EXPECT_TRUE(root.lines.empty());

  // The stop comes from inside the division step, and so has its own kind although it also carries
  // a refusal.
  const Calculation stop = Calculate(u"+(x)=+(+(0.001):+(1))", Defaults());
  EXPECT_EQ(stop.kind, Calculation::Kind::kStop);
  EXPECT_EQ(stop.refusal, Refusal::kSmallestPlaceTooLarge);

  SolveSettings options = Defaults();
  options.intermediatePlaces.refusal = Refusal::kIntermediatePlaces;
  // 1+2 is followed by another operand, so its result is formed with the intermediate places and
  // meets their refusal.
  EXPECT_EQ(Calculate(u"+(x)=+(+(1)++(2)++(3))", options).refusal, Refusal::kIntermediatePlaces);
  // Read only where used: a group of two operands has no intermediate result.
  EXPECT_EQ(Calculate(u"+(x)=+(+(1)++(2))", options).kind, Calculation::Kind::kDone);
  options.finalPlaces.refusal = Refusal::kFinalPlaces;
  EXPECT_EQ(Calculate(u"+(x)=+(+(1)++(2))", options).refusal, Refusal::kFinalPlaces);
  // A single number is never formed, so neither refusal is met.
  EXPECT_EQ(Calculate(u"+(x)=+(5)", options).kind, Calculation::Kind::kDone);
}

// The steps read an exponent after a base of one symbol and carry and borrow
// by its value: any base but "A" would make a subtraction borrow for ever.
TEST(Calculate, ABaseOtherThanAGetsAMessage) {
  SolveSettings settings = Quiet();
  settings.intermediateBase = Refusal::kIntermediateBase;
  // One division and one subtraction, because the bases are checked before the two go separate
  // ways.
  for (const char16_t* line : {u"+(x)=+(+(2):+(5))", u"+(x)=+(+(5)-+(3))"}) {
    const Calculation calculation = Calculate(line, settings);
    EXPECT_EQ(calculation.refusal, Refusal::kIntermediateBase) << ToUtf8(line);
    EXPECT_TRUE(calculation.lines.empty());
  }
  settings = Quiet();
  settings.finalBase = Refusal::kFinalBase;
  EXPECT_EQ(Calculate(u"+(x)=+(+(5)·+(3))", settings).refusal, Refusal::kFinalBase);
  // Powers and roots, and a side without a step, need no base.
  EXPECT_EQ(Calculate(u"+(x)=+(+(2)/+(3))", settings).kind, Calculation::Kind::kDone);
  EXPECT_EQ(Calculate(u"+(x)=+(5)", settings).kind, Calculation::Kind::kDone);
}

TEST(Calculate, ASideOutsideTheWorkingFormGetsAMessage) {
  // The first line has no "=" and is refused before its groups are looked at; the others pass that
  // check and fail later.
  for (const char16_t* line :
       {u"+(x)", u"+(x)=+(+(2)+(3))", u"+(x)=+(+(2)++())", u"+(x)=+(+(2)++(x))",
        u"+(x)=+(+(2)(+(3)))", u"+(x)=+(+(2)++(3)", u"+(x)=+(+(+(3)))", u"+(x)=+(+(2)·+(+(3)))"}) {
    const Calculation calculation = Calculate(line, Defaults());
    EXPECT_EQ(calculation.kind, Calculation::Kind::kMessage) << ToUtf8(line);
  }
}

TEST(BuildPlaceList, OneRowPerDigitOfEachOperand) {
  // Each entry reads #row,column¤content. Column 1 holds the place as a power of the base and
  // column 2 the digit: 12 gives A/1 with 1 and A/0 with 2, then 3 gives A/0 with 3.
  EXPECT_EQ(BuildPlaceList(u"+12", u"+3", u"A"), u"#1,1¤A/1#2,1¤A/0#3,1¤A/0#1,2¤1#2,2¤2#3,2¤3#");
  // Places after the point get negative exponents, and zeros keep their rows: 0.05 fills rows 1 to
  // 3 and 3 follows as row 4.
  EXPECT_EQ(BuildPlaceList(u"+0.05", u"+3", u"A"),
            u"#1,1¤A/0#2,1¤A/-1#3,1¤A/-2#4,1¤A/0#1,2¤0#2,2¤0#3,2¤5#4,2¤3#");
}

}  // namespace
}  // namespace jelk
