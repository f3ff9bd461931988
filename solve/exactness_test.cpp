#include "solve/exactness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solve/solve_command.h"

namespace jelk {
namespace {

using K = Exactness::Kind;

// The result line, the line under "Utfall:": the exactness comes beside the
// lines, which stay as they were.
Text ResultLine(const SolveOutcome& outcome) {
  const std::vector<Text> lines = outcome.Lines();
  return lines.size() > 3 ? lines[3] : Text();
}

TEST(SolveExactness, EachResultSaysHowExactItIs) {
  struct Case {
    const char16_t* equation;
    const char16_t* placeCount;
    const char16_t* finalPlaces;
    const char16_t* result;
    K kind;
    long long computedDigits;
  };
  const Case cases[] = {
      {u"x+3=5", u"3", u"3", u"x=2.000", K::kExact, 0},
      {u"x=5", u"3", u"3", u"x=5", K::kExact, 0},
      {u"x=12:5", u"3", u"3", u"x=2.400", K::kExact, 0},
      // 14.2857…: the places 1, 0 and -1 are computed, 14.2, then zeros.
      {u"7·x=100", u"3", u"3", u"x=14.200", K::kDigitsNotComputed, 3},
      {u"x·1.12=1000", u"3", u"3", u"x=892.000", K::kDigitsNotComputed, 3},
      // With four places 3.333 is 10:3 cut at the shown places.
      {u"3·x=10", u"4", u"3", u"x=3.333", K::kApproximate, 0},
      {u"3·x=10", u"3", u"3", u"x=3.330", K::kDigitsNotComputed, 3},
      // x/2 is x to the power 2: its roots, ±1.41421356237310, are cut.
      {u"x/2=2", u"3", u"3", u"x=-1.414 eller x=1.414", K::kApproximate, 0},
      // Of the 15 digits written, the last is rounded: 14 are the true
      // value's cut.
      {u"x/2=2", u"3", u"20", u"x=-1.41421356237310000000 eller x=1.41421356237310000000",
       K::kDigitsNotComputed, 14},
      // Roots whose digits show them exact, and a power.
      {u"x/2=9", u"3", u"3", u"x=-3.000 eller x=3.000", K::kExact, 0},
      {u"((x/2)-5)/2=16", u"3", u"3", u"x=-3.000 eller x=-1.000 eller x=1.000 eller x=3.000",
       K::kExact, 0},
      {u"x=2/10", u"3", u"0", u"x=1024", K::kExact, 0},
      {u"x=0.5/-2", u"3", u"3", u"x=4.000", K::kExact, 0},
      // A product cut at the shown places: every shown digit computed.
      {u"x=1.2345·1", u"3", u"3", u"x=1.234", K::kApproximate, 0},
      // Two quotients of 0.000333… each: their sum is still 0.666 cut.
      {u"x=(1:3)+(1:3)", u"3", u"3", u"x=0.666", K::kApproximate, 0},
      // 14.285 · 7 = 99.995 may lie up to 0.005 below the true value, 100:
      // none of its digits need be the true value's.
      {u"x=(100:7)·7", u"5", u"3", u"x=99.995", K::kDigitsNotComputed, 0},
      {u"x=(100:7)·2", u"5", u"3", u"x=28.570", K::kDigitsNotComputed, 4},
      // Several values are as exact as the least exact of them: ±2 are,
      // ±1.414 not.
      {u"((x/2)-3)/2=1", u"3", u"3", u"x=-2.000 eller x=-1.414 eller x=1.414 eller x=2.000",
       K::kApproximate, 0},
      // 1:9 is 0.111 cut, and its roots ±0.33317… are ±0.333 cut; with one
      // place 1:9 is 0.1, and of ±0.316 only the first digit is computed.
      {u"x/2=(1:9)", u"3", u"3", u"x=-0.333 eller x=0.333", K::kApproximate, 0},
      {u"x/2=(1:9)", u"1", u"3", u"x=-0.316 eller x=0.316", K::kDigitsNotComputed, 1},
      // Excluded values too.
      {u"0:((1:3)+x)=0", u"3", u"3", u"x=Alle tall utenom -0.333.", K::kApproximate, 0},
      {u"0:((x/2)-(1:3))=0", u"3", u"3", u"x=Alle tall utenom -0.577 og 0.577.",
       K::kDigitsNotComputed, 2},
      {u"0:((x/2)-4)=0", u"3", u"3", u"x=Alle tall utenom -2.000 og 2.000.", K::kExact, 0},
      // No number: the statement is exact, unless an approximation decided
      // it: (1:3)-0.333 is 0.000 within 0.0004, and x·0=5 has no solution
      // where x·0.00033…=5 has one.
      {u"x=6:0", u"3", u"3", u"x=Ingen utfall.", K::kExact, 0},
      {u"x/2=-4", u"3", u"3", u"x=Ingen utfall.", K::kExact, 0},
      {u"x·0=0", u"3", u"3", u"x=Alle tall.", K::kExact, 0},
      {u"x·((1:3)-0.333)=5", u"3", u"3", u"x=Ingen utfall.", K::kApproximate, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation) + " places " + ToUtf8(c.placeCount));
    SolveOptions options;
    options.placeCount = c.placeCount;
    options.finalPlaces = c.finalPlaces;
    const SolveOutcome outcome = SolveEquation(c.equation, options);
    ASSERT_EQ(outcome.kind, SolveOutcome::Kind::kLines);
    EXPECT_EQ(ResultLine(outcome), c.result);
    EXPECT_EQ(outcome.exactness.kind, c.kind);
    EXPECT_EQ(outcome.exactness.computedDigits, c.computedDigits);
  }
}

// Each value of a set is as exact as the calculation of that value alone
// finds it, also where the solution set found it part by part, writing the
// parts' values back into its number sides.
TEST(SolveExactness, EachValueIsAsExactAsItsOwnCalculation) {
  struct Case {
    const char16_t* equation;
    const char16_t* finalPlaces;
    std::vector<const char16_t*> values;  // an equation x=… of each value
  };
  const Case cases[] = {
      // 1.5 - 1.41421356… loses a digit of the root's 15.
      {u"((x/2)-1.5)/2=2", u"20", {u"x=(1.5+(2\\2))\\2", u"x=(1.5-(2\\2))\\2"}},
      {u"x/2=(1:9)", u"20", {u"x=(1:9)\\2"}},
      {u"((x+(1:3))/2)/2=5", u"14", {u"x=((5\\2)\\2)-(1:3)", u"x=(0-((5\\2)\\2))-(1:3)"}},
      {u"0:((x/2)-(1:7))=0", u"20", {u"x=(1:7)\\2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation));
    SolveOptions options;
    options.finalPlaces = c.finalPlaces;
    Exactness least;
    for (const char16_t* value : c.values) {
      const SolveOutcome alone = SolveEquation(value, options);
      ASSERT_EQ(alone.kind, SolveOutcome::Kind::kLines) << ToUtf8(value);
      least = LeastExact(least, alone.exactness);
    }
    EXPECT_EQ(least.kind, K::kDigitsNotComputed);
    EXPECT_EQ(SolveEquation(c.equation, options).exactness, least);
  }
}

TEST(LeastExact, FewestDigitsComputed) {
  const Exactness exact;
  const Exactness cut{K::kApproximate, 0, false};
  const Exactness three{K::kDigitsNotComputed, 3, false};
  const Exactness threeByPowers{K::kDigitsNotComputed, 3, true};
  const Exactness fiveByPowers{K::kDigitsNotComputed, 5, true};
  EXPECT_EQ(LeastExact(exact, cut), cut);
  EXPECT_EQ(LeastExact(three, cut), three);
  EXPECT_EQ(LeastExact(fiveByPowers, three), three);
  // As many digits: more places compute no more of them where powers limit
  // one.
  EXPECT_EQ(LeastExact(three, threeByPowers), threeByPowers);
  EXPECT_EQ(LeastExact(threeByPowers, three), threeByPowers);
}

TEST(SolveExactness, TheLinesAreTheSameWhateverTheExactness) {
  // The quotient's calculation shown or not, the lines of 7·x=100 end with
  // the same result, and the exactness is the same.
  SolveOptions shown;
  shown.showApproximation = u"1";
  const SolveOutcome withTrail = SolveEquation(u"7·x=100", shown);
  const SolveOutcome plain = SolveEquation(u"7·x=100", SolveOptions());
  EXPECT_EQ(withTrail.exactness, plain.exactness);
  EXPECT_EQ(withTrail.Lines().back(), u"x=14.200");
  EXPECT_EQ(plain.Lines().back(), u"x=14.200");
}

TEST(ClassifyResult, DigitsComputedDownToTheErrorsPlace) {
  // 14.2 within 0.1 of the true value: 1, 4 and 2 are computed.
  const ValueError cutTenth{ErrorBound::Units(1, -1), true};
  EXPECT_EQ(ClassifyResult(u"+14.2", cutTenth, u"+14.200", 3),
            (Exactness{K::kDigitsNotComputed, 3, false}));
  // Within 0.1 above it, shown to one place: every shown digit computed.
  EXPECT_EQ(ClassifyResult(u"+14.2", cutTenth, u"+14.2", 1).kind, K::kApproximate);
  // Within 0.1 either way, 14.2 may be 14.1 cut or 14.2 rounded: only the
  // tens and units are sure.
  EXPECT_EQ(ClassifyResult(u"+14.2", ValueError{ErrorBound::Units(1, -1), false}, u"+14.2", 1),
            (Exactness{K::kDigitsNotComputed, 2, false}));
  // 892.858 lies 0.00086 above 892.857142…: its last digit is not the true one.
  EXPECT_EQ(
      ClassifyResult(u"+892.858", ValueError{ErrorBound::Units(8.6, -4), false}, u"+892.858", 3),
      (Exactness{K::kDigitsNotComputed, 5, false}));
  // Exact, but cut where it is shown.
  EXPECT_EQ(ClassifyResult(u"+1.2345", ValueError(), u"+1.234", 3).kind, K::kApproximate);
  EXPECT_EQ(ClassifyResult(u"+1.2", ValueError(), u"+1.200", 3).kind, K::kExact);
  // Leading zeros are no computed digits; an error above the first digit
  // leaves none.
  EXPECT_EQ(ClassifyResult(u"+0.083", ValueError{ErrorBound::Units(1, -3), true}, u"+0.08300", 5)
                .computedDigits,
            2);
  EXPECT_EQ(ClassifyResult(u"+0.083", ValueError{ErrorBound::Units(5, -1), true}, u"+0.083", 3)
                .computedDigits,
            0);
  EXPECT_EQ(ClassifyResult(u"+1", ValueError{ErrorBound::Unbounded(), false}, u"+1.000", 3)
                .computedDigits,
            0);
}

TEST(ExactnessLine, TheWindowsAndThePagesWords) {
  EXPECT_EQ(ExactnessLine(Exactness{}), u"");
  EXPECT_EQ(ExactnessLine(Exactness{K::kApproximate, 0, false}), u"Utfallet er tilnærmet.");
  EXPECT_EQ(ExactnessLine(Exactness{K::kDigitsNotComputed, 3, false}),
            u"Utfallet er tilnærmet: bare de 3 første sifrene er regnet ut. Flere sifre: øk "
            u"«Mengde arter» (og «Mengde tidelinger»).");
  EXPECT_EQ(ExactnessLine(Exactness{K::kDigitsNotComputed, 1, false}),
            u"Utfallet er tilnærmet: bare det første sifferet er regnet ut. Flere sifre: øk "
            u"«Mengde arter» (og «Mengde tidelinger»).");
  EXPECT_EQ(ExactnessLine(Exactness{K::kDigitsNotComputed, 15, true}),
            u"Utfallet er tilnærmet: bare de 15 første sifrene er regnet ut. Opphøying og "
            u"nedhøying regnes ut med 15 sifre.");
}

}  // namespace
}  // namespace jelk
