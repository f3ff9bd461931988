#include "solve/solution_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solve/solve_command.h"
#include "solve/working_form.h"

namespace jelk {
namespace {

// The line under the last "Utfall:" of a solve with the default options, or
// the message of a refusal.
Text ResultOf(const Text& equation) {
  const SolveOutcome outcome = SolveEquation(equation, SolveOptions());
  if (outcome.kind != SolveOutcome::Kind::kLines) return outcome.message;
  const std::vector<Text> lines = outcome.Lines();
  const auto label = std::find(lines.rbegin(), lines.rend(), u"Utfall:");
  return label == lines.rend() ? Text() : *(label - 1);
}

struct SetCase {
  const char16_t* equation;
  const char16_t* result;
};

template <std::size_t N>
void ExpectResults(const SetCase (&cases)[N]) {
  for (const SetCase& c : cases) EXPECT_EQ(ResultOf(c.equation), c.result) << ToUtf8(c.equation);
}

TEST(SolutionSet, ZeroBesideTheUnknown) {
  const SetCase cases[] = {
      {u"x:0=5", u"x=Ingen utfall."},
      {u"x:(3-3)=5", u"x=Ingen utfall."},
      {u"x:((1+2)-3)=5", u"x=Ingen utfall."},
      {u"x:0.0=5", u"x=Ingen utfall."},
      {u"x:00=5", u"x=Ingen utfall."},
      {u"(2-2):(x+1)=4", u"x=Ingen utfall."},
      {u"1=0:x", u"x=Ingen utfall."},
      {u"x\\0=3", u"x=Ingen utfall."},
      {u"x\\0=0", u"x=Ingen utfall."},
      {u"x·0=0", u"x=Alle tall."},
      {u"0·x=0", u"x=Alle tall."},
      {u"x·(2-2)=0", u"x=Alle tall."},
      {u"(x·0)+3=3", u"x=Alle tall."},
      {u"x/0=1", u"x=Alle tall."},
      {u"(x+1)/0=1", u"x=Alle tall."},
      {u"0:x=0", u"x=Alle tall utenom 0.000."},
      {u"0:(x+2)=0", u"x=Alle tall utenom -2.000."},
      {u"(0:(x-1))·2=0", u"x=Alle tall utenom 1.000."},
      // Already right, and kept.
      {u"x·0=5", u"x=Ingen utfall."},
      {u"x/0=2", u"x=Ingen utfall."},
      {u"5:x=0", u"x=Ingen utfall."},
      {u"x=5:0", u"x=Ingen utfall."},
      // Every value of a group that holds a zero divisor is none.
      {u"(x:0)·0=0", u"x=Ingen utfall."},
  };
  ExpectResults(cases);
}

TEST(SolutionSet, SignAndRangeOfPowersAndRoots) {
  const SetCase cases[] = {
      {u"1-(x\\2)=0", u"x=1.000"},
      {u"-(x\\2)=-3", u"x=9.000"},
      {u"3-((x:2)\\2)=0", u"x=18.000"},
      {u"1-(x\\1.5)=0", u"x=1.000"},
      {u"-(x/2)=1", u"x=Ingen utfall."},
      {u"x\\2=-1", u"x=Ingen utfall."},
      {u"(x-1)\\2=-4", u"x=Ingen utfall."},
      {u"x/2=-4", u"x=Ingen utfall."},
      {u"x/0.5=-4", u"x=Ingen utfall."},
      {u"-(x/2)=-4", u"x=-2.000 eller x=2.000"},
      {u"5=-(x\\2)", u"x=Ingen utfall."},
      // An odd whole exponent keeps the sign: -(y/3) is (-y)/3.
      {u"-(x/3)=8", u"x=-2.000"},
      {u"-(x/3)+2=10", u"x=-2.000"},
      // A root of a negative number typed keeps its message.
      {u"x=(-4)\\2", u"I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall."},
      {u"x+((0-4)\\2)=5",
       u"I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall."},
  };
  ExpectResults(cases);
}

// An even power has two roots, each going on through the passes left; an odd
// power of a negative number has one, the negative of the root of its
// magnitude.
TEST(SolutionSet, EveryRootOfAPower) {
  const SetCase cases[] = {
      {u"x/2=9", u"x=-3.000 eller x=3.000"},
      {u"(x-1)/2=9", u"x=-2.000 eller x=4.000"},
      {u"x/4=16", u"x=-2.000 eller x=2.000"},
      {u"x/2=0", u"x=0.000"},
      {u"x/2=-4", u"x=Ingen utfall."},
      {u"((x/2)-5)/2=16", u"x=-3.000 eller x=-1.000 eller x=1.000 eller x=3.000"},
      {u"((x/2)-5)/2=-1", u"x=Ingen utfall."},
      {u"x/-2=0.25", u"x=-2.000 eller x=2.000"},
      {u"x/0.5=3", u"x=9.000"},
      {u"x\\2=3", u"x=9.000"},
      {u"x/3=8", u"x=2.000"},
      {u"x/3=-8", u"x=-2.000"},
      {u"1-(x/3)=0", u"x=1.000"},
      {u"x/5=-32", u"x=-2.000"},
      {u"x/2=2", u"x=-1.414 eller x=1.414"},
      {u"(x/2)·0=0", u"x=Alle tall."},
      {u"0:(x/2)=0", u"x=Alle tall utenom 0.000."},
      {u"0:((x/2)-4)=0", u"x=Alle tall utenom -2.000 og 2.000."},
      {u"0:(((x-1)/2)-9)=0", u"x=Alle tall utenom -2.000 og 4.000."},
      // An exponent group of an even value; a value that meets the root of a
      // negative number drops out while the other goes on, though the
      // calculation shows the first.
      {u"x/(1+1)=9", u"x=-3.000 eller x=3.000"},
      {u"(1-(x/2))/2=4", u"x=-1.732 eller x=1.732"},
      // Values written the same are one.
      {u"((x/2)-1)/2=1", u"x=-1.414 eller x=0.000 eller x=1.414"},
      // Each value is formed as the results are.
      {u"x/2=2.25", u"x=-1.500 eller x=1.500"},
  };
  ExpectResults(cases);
}

// While the set is every number, every operand moved beside x is evaluated,
// a summand as well as a factor; one without a value leaves none. A set whose
// excluded values cover every number left is none.
TEST(SolutionSet, EveryNumberMeetsEveryMovedOperand) {
  const SetCase cases[] = {
      {u"(x+(1:0))·0=0", u"x=Ingen utfall."},
      {u"((1:0)-x)·0=0", u"x=Ingen utfall."},
      {u"(x+((0-4)\\2))·0=0",
       u"I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall."},
      {u"0:(0:x)=0", u"x=Ingen utfall."},
      {u"0:(x·0)=0", u"x=Ingen utfall."},
      {u"(3-3):((3-3):x)=0", u"x=Ingen utfall."},
      {u"(x·(1:0))·0=0", u"x=Ingen utfall."},
      {u"(x+2)·0=0", u"x=Alle tall."},
      {u"0:(x+(2-2))=0", u"x=Alle tall utenom 0.000."},
      // Two excluded values are stated, the zero that the sign in front
      // negated written as 0.
      {u"-((3-3):(6+((3:x)/-1)))=0", u"x=Alle tall utenom -18.000 og 0.000."},
  };
  ExpectResults(cases);
}

// The further values are evaluated on the solution set's own budget: the
// solve's budget pays for the lines written, the two of the other roots and
// the longer result lines among them, and for the first value's calculation
// only (the odd powers of ((x/3)-5)/3=16, one value, cost 3034).
TEST(SolutionSet, FurtherValuesAreNotSpentOnTheSolvesBudget) {
  const Text equation = u"((x/2)-5)/2=16";
  const SolveOutcome outcome = SolveEquation(equation, SolveOptions(), 3284);
  ASSERT_EQ(outcome.kind, SolveOutcome::Kind::kLines);
  EXPECT_EQ(outcome.Lines()[3], u"x=-3.000 eller x=-1.000 eller x=1.000 eller x=3.000");
  EXPECT_EQ(SolveEquation(equation, SolveOptions(), 3283).refusal, Refusal::kTooLong);
}

// A set the result line cannot state is refused rather than written wrong:
// x\2 is defined only for x from 0 up.
TEST(SolutionSet, ASetOfManyNumbersIsRefused) {
  EXPECT_EQ(ResultOf(u"(x\\2)·0=0"),
            u"I denne utgaven av jelkforskriften kan ikke nufen skilles ut av dette jelket.");
}

// The raw result lines follow the raw form of the other result lines.
TEST(SolutionSet, RawResultLines) {
  SolveOptions raw;
  raw.keepOptionalSigns = Text(u"1");
  const auto rawResult = [&](const Text& equation) {
    const std::vector<Text> lines = SolveEquation(equation, raw).Lines();
    return *(std::find(lines.rbegin(), lines.rend(), u"Utfall:") - 1);
  };
  EXPECT_EQ(rawResult(u"x/2=9"), u"+(x)=-(3.000) eller x=+(3.000)");
  EXPECT_EQ(rawResult(u"0:((x/2)-4)=0"), u"+(x)=Alle tall utenom -(2.000) og +(2.000).");
}

// The blocks show the first value's work; a line of its own after the line
// that undoes an even power states the other root.
TEST(SolutionSet, TheSecondRootHasALineOfItsOwn) {
  const SolveOutcome outcome = SolveEquation(u"((x/2)-5)/2=16", SolveOptions());
  const std::vector<Text> lines = outcome.Lines();
  const auto skaping = std::find(lines.begin(), lines.end(), u"Skaping:");
  ASSERT_NE(skaping, lines.end());
  EXPECT_EQ(std::vector<Text>(skaping + 1, skaping + 7), (std::vector<Text>{
                                                             u"((x/2)-5)/2=16",
                                                             u"(x/2)-5=16\\2",
                                                             u"(x/2)-5=-(16\\2)",
                                                             u"x/2=(16\\2)+5",
                                                             u"x=((16\\2)+5)\\2",
                                                             u"x=-(((16\\2)+5)\\2)",
                                                         }));
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"3.000"), lines.end());
  // An odd power of a negative number is undone without the root of one.
  const std::vector<Text> odd = SolveEquation(u"x/3=-8", SolveOptions()).Lines();
  EXPECT_NE(std::find(odd.begin(), odd.end(), u"x=-(8\\3)"), odd.end());
}

// The calculation shows what it computed; only the result lines change.
TEST(SolutionSet, TheBlocksShowWhatWasComputed) {
  const SolveOutcome outcome = SolveEquation(u"x:0=5", SolveOptions());
  ASSERT_EQ(outcome.kind, SolveOutcome::Kind::kLines);
  const std::vector<Text> lines = outcome.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"x=5·0"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"0.000"), lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), u"x=Ingen utfall."), 2);
}

// The "-" in front of a root moves over in lines of their own before the root
// is undone.
TEST(SolutionSet, TheSignMovesOverBeforeARootIsUndone) {
  const Rearrangement r = Rearrange(BuildWorkingForm(u"-(x\\2)=-3"));
  EXPECT_EQ(r.lines, (std::vector<Text>{
                         u"-(+(x)\\+(2))=-(3)",
                         u"+(+(x)\\+(2))=--(3)",
                         u"+(+(x)\\+(2))=+(3)",
                         u"++(x)=+(+(3)/+(2))",
                         u"+(x)=+(+(3)/+(2))",
                     }));
  const SolveOutcome outcome = SolveEquation(u"-(x\\2)=-3", SolveOptions());
  const std::vector<Text> lines = outcome.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"x\\2=3"), lines.end());
}

TEST(SolutionSet, MergeSignRunsMergesAsTheLinesDo) {
  EXPECT_EQ(MergeSignRuns(u"+(+(5)-+++(3))"), u"+(+(5)-+(3))");
  EXPECT_EQ(MergeSignRuns(u"-+(+(0)-+(1))"), u"-(+(0)-+(1))");
  EXPECT_EQ(MergeSignRuns(u"+(+(8):++(2))"), u"+(+(8):+(2))");
  EXPECT_EQ(MergeSignRuns(u"+(--(1.5)·-+(2))"), u"+(+(1.5)·-(2))");
}

}  // namespace
}  // namespace jelk
