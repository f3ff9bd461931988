#include "solve/solve_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "testing/kept_blocks.h"
#include "testing/x_plus_three_example.h"

namespace jelk {
namespace {

TEST(SolveEquation, BlanksAreRemovedBeforeTheChecks) {
  const Text typed = u"  x + 3 = 5 ";
  const SolveOutcome outcome = SolveEquation(typed, SolveOptions());
  EXPECT_EQ(outcome.kind, SolveOutcome::Kind::kLines);
  EXPECT_EQ(typed, u"  x + 3 = 5 ");
  EXPECT_EQ(RemoveBlanks(u" x\t+ 3 =5"), u"x\t+3=5");
}

TEST(SolveEquation, ABrokenRuleGivesItsMessageOnly) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"   ", u"Jelket skal ha ett likhetstegn."},
      {u"x=y", u"Jelket skal minst ha ett innfallig kest."},
      {u"x = \t2", u"Bruk kun tegnene; x0123456789.+-·:/\\=()."},
      {u"( x = ) 2", u"Det skal være like mange `(` som `)` i hvert halvjelk."},
  };
  for (const auto& [equation, message] : cases) {
    const SolveOutcome outcome = SolveEquation(equation, SolveOptions());
    EXPECT_EQ(outcome.kind, SolveOutcome::Kind::kMessage) << ToUtf8(equation);
    EXPECT_EQ(outcome.message, message);
    EXPECT_TRUE(outcome.panel.Empty());
  }
}

TEST(SolveEquation, WorkingFormsAndRearrangementsThatEndTheRun) {
  const Text emptySide = u"I denne utgaven av jelkforskriften kan ikke et halvjelk være tomt.";
  const Text missingOperation =
      u"I denne utgaven av jelkforskriften skal det stå en gjerning mellom tall og parentes.";
  const Text oneDivision =
      u"I denne utgaven av jelkforskriften kan det bare være én deling, opphøying eller "
      u"nedhøying i laget med nufen.";
  const Text strayOperation =
      u"I denne utgaven av jelkforskriften skal hver gjerning stå mellom to kest eller parenteser.";
  const std::pair<const char16_t*, Text> cases[] = {
      {u"x+1=", emptySide},
      {u"=x+1", emptySide},
      {u"2(x+1)=4", missingOperation},
      {u"x(2+1)=5", missingOperation},
      {u"x=(2+1)5", missingOperation},
      {u"2:3:x=4", oneDivision},
      {u"x:2:3=4", oneDivision},
      {u"x/2/3=4", oneDivision},
      {u"2/x=8", u"I denne utgaven av jelkforskriften kan ikke nufen være en opphøyer."},
      {u"2\\x=8", u"I denne utgaven av jelkforskriften kan ikke nufen være en nedhøyer."},
      // The checks let an operation follow the sign at the start of a side;
      // the working form then holds an operation without a group before it.
      {u"+·x=2", strayOperation},
      {u"+·2=x", strayOperation},
  };
  for (const auto& [equation, message] : cases) {
    const SolveOutcome outcome = SolveEquation(equation, SolveOptions());
    EXPECT_EQ(outcome.kind, SolveOutcome::Kind::kMessage) << ToUtf8(equation);
    EXPECT_EQ(outcome.message, message) << ToUtf8(equation);
    EXPECT_TRUE(outcome.panel.Empty());
  }
}

SolveOptions Quiet() {
  SolveOptions options;
  options.showPlaceCalculation = Text(u"0");
  options.showTallyCalculation = Text(u"0");
  return options;
}

// The options with the optional signs kept: the raw lines in working-form
// notation.
SolveOptions Raw(SolveOptions options) {
  options.keepOptionalSigns = Text(u"1");
  return options;
}

TEST(SolveEquation, PastTheWorkBudgetTheRunIsTooLong) {
  const SolveOutcome outcome = SolveEquation(u"(x+3)·2=10", SolveOptions(), 100);
  EXPECT_EQ(outcome.kind, SolveOutcome::Kind::kMessage);
  EXPECT_EQ(outcome.message, u"I denne utgaven av jelkforskriften blir utregningen for lang.");
  EXPECT_TRUE(outcome.panel.Empty());
  EXPECT_EQ(SolveEquation(u"(x+3)·2=10", SolveOptions()).kind, SolveOutcome::Kind::kLines);
}

TEST(SolveEquation, AnEquationLongerThanTheLongestIsTooLong) {
  const Text longest = u"x=" + Text(kLongestEquation - 2, u'7');
  EXPECT_EQ(SolveEquation(longest, Raw(Quiet())).Lines().back(),
            u"+(x)=+(" + longest.substr(2) + u")");
  const SolveOutcome longer = SolveEquation(longest + u"7", Quiet());
  EXPECT_EQ(longer.kind, SolveOutcome::Kind::kMessage);
  EXPECT_EQ(longer.message, u"I denne utgaven av jelkforskriften blir utregningen for lang.");
  // Blanks are removed first and do not count.
  EXPECT_EQ(SolveEquation(u" " + longest + u" ", Quiet()).kind, SolveOutcome::Kind::kLines);
}

// The display form reads every character of the raw lines once more: the
// budget that is just enough for the raw lines ends the run that rewrites them.
TEST(SolveEquation, TheDisplayFormIsCountedOnTheBudget) {
  const auto solves = [](const SolveOptions& options, std::uint64_t budget) {
    return SolveEquation(u"x+3=5", options, budget).kind == SolveOutcome::Kind::kLines;
  };
  std::uint64_t least = 1;  // the least budget the raw lines need
  while (!solves(Raw(Quiet()), least)) ++least;
  std::uint64_t characters = 0;
  for (const Text& line : XPlusThreeRawLines()) characters += line.size();
  EXPECT_FALSE(solves(Quiet(), least + characters - 1));
  EXPECT_TRUE(solves(Quiet(), least + characters));
}

// What a solve counts is the same on every platform: no clock, no sizeof. This
// equation passes through the rearrangement, a power in floating point, each
// kind of step and the display form, and needs exactly this budget natively
// and in the page's WebAssembly (rows charged by their memory made 32-bit
// builds cheaper). A deliberate change of what the work costs moves the number.
TEST(SolveEquation, TheBudgetsEdgeLiesAlikeOnEveryPlatform) {
  // A worked product comes back to the same tallies many times.
  const struct {
    const char16_t* equation;
    std::uint64_t cost;
  } cases[] = {{u"x+(2/3)=((123·45)+6)·(7:4)", 457'119}, {u"x=1234·5678", 279'419}};
  for (const auto& c : cases) {
    EXPECT_EQ(SolveEquation(c.equation, SolveOptions(), c.cost).kind, SolveOutcome::Kind::kLines);
    EXPECT_EQ(SolveEquation(c.equation, SolveOptions(), c.cost - 1).kind,
              SolveOutcome::Kind::kMessage);
  }
}

TEST(SolveEquation, TheRawLinesAndThePanelOfXPlusThree) {
  const SolveOutcome outcome = SolveEquation(u"x+3=5", Quiet());
  ASSERT_EQ(outcome.kind, SolveOutcome::Kind::kLines);
  EXPECT_EQ(outcome.Lines(), XPlusThreePanelLines());
  const std::vector<Text> raw = XPlusThreeRawLines();
  EXPECT_EQ(SolveEquation(u"x+3=5", Raw(Quiet())).Lines(), raw);

  // Blanks change nothing; the default options show the step under its heading.
  EXPECT_EQ(SolveEquation(u" x + 3 = 5", Raw(Quiet())).Lines(), raw);
  const SolveOutcome shownWork = SolveEquation(u"x+3=5", Raw(SolveOptions()));
  EXPECT_EQ(shownWork.Lines().back(), u"+(x)=+(2.000)");
  EXPECT_EQ(shownWork.Lines()[3], u"+(x)=+(2.000)");
  EXPECT_EQ(shownWork.Lines()[16], u"");
  EXPECT_EQ(shownWork.Lines()[17], u"Fratrekking:");
}

TEST(SolveEquation, ASingleNumberSideHasNoStep) {
  const std::vector<Text> expected = {
      u"Jelk:", u"+(x)=+(5)", u"Utfall:", u"+(x)=+(5)", u"", u"Skaping:", u"+(x)=+(5)",
      u"",      u"Regning:",  u"+(x)=",   u"+(5)",      u"", u"Utfall:",  u"+(x)=+(5)",
  };
  EXPECT_EQ(SolveEquation(u"x=5", Raw(SolveOptions())).Lines(), expected);
  std::vector<Text> swapped = expected;
  swapped[1] = u"+(5)=+(x)";
  EXPECT_EQ(SolveEquation(u"5=x", Raw(SolveOptions())).Lines(), swapped);
  EXPECT_EQ(SolveEquation(u"x=5", SolveOptions()).Lines()[3], u"x=5");
}

TEST(SolveEquation, TheCalculationEndsTheRunWithItsMessage) {
  const SolveOutcome root = SolveEquation(u"x=-8\\3", SolveOptions());
  EXPECT_EQ(root.kind, SolveOutcome::Kind::kMessage);
  EXPECT_EQ(root.message,
            u"I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall.");
  EXPECT_TRUE(root.panel.Empty());

  const SolveOutcome stop = SolveEquation(u"x=0.001:1", SolveOptions());
  EXPECT_EQ(stop.kind, SolveOutcome::Kind::kStop);
  EXPECT_EQ(stop.message, u"Minstearten valgt for tilnærmingen er for stor.");
  EXPECT_TRUE(stop.panel.Empty());

  const SolveOutcome zero = SolveEquation(u"x=6:0", SolveOptions());
  ASSERT_EQ(zero.kind, SolveOutcome::Kind::kLines);
  EXPECT_EQ(zero.Lines().back(), u"x=Ingen utfall.");
  EXPECT_EQ(SolveEquation(u"x=6:0", Raw(SolveOptions())).Lines().back(), u"+(x)=Ingen utfall.");
}

// A typed number with leading zeros is the number without them; before, the
// subtraction took 6 from 05 and borrowed until the budget ended the run.
TEST(SolveEquation, TypedLeadingZerosSolve) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"x+05=6", u"+(x)=+(1.000)"},
      {u"x=02:5", u"+(x)=+(0.400)"},
      {u"x=0.5-00.6", u"+(x)=-(0.100)"},
  };
  for (const auto& [equation, result] : cases) {
    const SolveOutcome outcome = SolveEquation(equation, Raw(Quiet()));
    ASSERT_EQ(outcome.kind, SolveOutcome::Kind::kLines) << ToUtf8(equation);
    EXPECT_EQ(outcome.Lines().back(), result) << ToUtf8(equation);
  }
}

TEST(SolveEquation, TheOverviewEndsTheOutputOnlyWhenShown) {
  SolveOptions options = Raw(Quiet());
  const std::size_t without = SolveEquation(u"3-(x+1)=5", options).Lines().size();
  options.showOverview = Text(u"1");
  const std::vector<Text> lines = SolveEquation(u"3-(x+1)=5", options).Lines();
  ASSERT_GT(lines.size(), without + 2);
  EXPECT_EQ(lines[without - 1], u"+(x)=-(3.000)");
  EXPECT_EQ(lines[without], u"");
  EXPECT_EQ(lines[without + 1], u"Oppløsing:");
  // The two counts that come from the later phases: twelve rearrangement
  // lines, and the calculation's lines after its first two.
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"Mengde skapinger: 12"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"Mengde regninger: 3"), lines.end());
  EXPECT_EQ(lines.back(), u"+(5)");
}

// With a block sink the outcome holds the head, and the sink takes the rest
// of the same text, a long one block by block; a solve that ends with a
// message leaves nothing to show.
TEST(SolveEquation, ASinkTakesTheLinesAfterTheHead) {
  const struct {
    const char16_t* equation;
    SolveOptions options;
    SolveOutcome::Kind kind;
    std::size_t leastBlocks;
  } cases[] = {
      {u"x+3=5", SolveOptions(), SolveOutcome::Kind::kLines, 1},
      {u"x+3=5", Raw(Quiet()), SolveOutcome::Kind::kLines, 1},
      {u"x=6:0", SolveOptions(), SolveOutcome::Kind::kLines, 1},
      {u"x=12345678·87654321", SolveOptions(), SolveOutcome::Kind::kLines, 2},
      {u"x=-8\\3", SolveOptions(), SolveOutcome::Kind::kMessage, 0},
      {u"x=0.001:1", SolveOptions(), SolveOutcome::Kind::kStop, 0},
  };
  for (const auto& c : cases) {
    const SolveOutcome held = SolveEquation(c.equation, c.options);
    KeptBlocks sink;
    const SolveOutcome streamed = SolveEquation(c.equation, c.options, kSolveWorkBudget, &sink);
    ASSERT_EQ(streamed.kind, c.kind) << ToUtf8(c.equation);
    EXPECT_EQ(streamed.refusal, held.refusal) << ToUtf8(c.equation);
    EXPECT_GE(sink.blocks, c.leastBlocks) << ToUtf8(c.equation);
    if (c.kind != SolveOutcome::Kind::kLines) {
      EXPECT_TRUE(streamed.panel.Empty()) << ToUtf8(c.equation);
      continue;
    }
    EXPECT_EQ(streamed.Lines().front(), u"Jelk:") << ToUtf8(c.equation);
    EXPECT_EQ(streamed.PanelText() + sink.text, held.PanelText()) << ToUtf8(c.equation);
  }
}

// Each phase's refusal by identity, with its kind of outcome.
TEST(SolveEquation, WhichRefusalEndedTheRun) {
  SolveOptions unreadable;
  unreadable.placeCount = u"0";
  const struct {
    const char16_t* equation;
    SolveOptions options;
    Refusal refusal;
    SolveOutcome::Kind kind;
  } cases[] = {
      {u"x=y", SolveOptions(), Refusal::kNoDigitTerm, SolveOutcome::Kind::kMessage},
      {u"x+1=", SolveOptions(), Refusal::kEmptySide, SolveOutcome::Kind::kMessage},
      {u"2/x=8", SolveOptions(), Refusal::kUnknownAsExponent, SolveOutcome::Kind::kMessage},
      {u"x=-8\\3", SolveOptions(), Refusal::kNegativeRoot, SolveOutcome::Kind::kMessage},
      {u"x=12:5", unreadable, Refusal::kPlaceCount, SolveOutcome::Kind::kMessage},
      {u"x=0.001:1", SolveOptions(), Refusal::kSmallestPlaceTooLarge, SolveOutcome::Kind::kStop},
      {u"x=5", SolveOptions(), Refusal::kNone, SolveOutcome::Kind::kLines},
  };
  for (const auto& c : cases) {
    const SolveOutcome outcome = SolveEquation(c.equation, c.options);
    EXPECT_EQ(outcome.refusal, c.refusal) << ToUtf8(c.equation);
    EXPECT_EQ(outcome.kind, c.kind) << ToUtf8(c.equation);
    EXPECT_EQ(outcome.message, RefusalText(c.refusal)) << ToUtf8(c.equation);
  }
}

// The work budget follows what a solve writes and the digit operations it
// does: with their lines hidden a product of two thousand-digit numbers and
// 1:7 to two thousand places solve, and 1:7 to two hundred places with the
// trail of its approximation written out.
TEST(SolveEquation, LargeSolvesFitTheBudget) {
  const Text nines(1000, u'9');
  SolveOptions options = Raw(Quiet());
  const SolveOutcome product = SolveEquation(u"x=" + nines + u"·" + nines, options);
  ASSERT_EQ(product.kind, SolveOutcome::Kind::kLines);
  EXPECT_EQ(product.Lines().back(),
            u"+(x)=+(" + Text(999, u'9') + u"8" + Text(999, u'0') + u"1.000)");

  Text sevenths;
  while (sevenths.size() < 2000) sevenths += u"142857";
  for (const int places : {2000, 200}) {
    options.placeCount = options.intermediatePlaces = options.finalPlaces = DecimalText(places);
    options.showApproximation = Text(places == 200 ? u"1" : u"0");
    const SolveOutcome quotient = SolveEquation(u"x=1:7", options);
    ASSERT_EQ(quotient.kind, SolveOutcome::Kind::kLines) << places;
    const std::vector<Text> lines = quotient.Lines();
    EXPECT_EQ(lines.back(),
              u"+(x)=+(0." + sevenths.substr(0, static_cast<std::size_t>(places)) + u")");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), u"Tilnærming:"), places == 200 ? 1 : 0);
  }
}

TEST(SolveOptions, DefaultsAreTheWindowsDefaults) {
  const SolveOptions options;
  EXPECT_EQ(options.intermediatePlaces, u"3");
  EXPECT_EQ(options.intermediateBase, u"A");
  EXPECT_EQ(options.finalBase, u"A");
  EXPECT_EQ(options.largestPlace, u"20");
  EXPECT_EQ(options.smallestPlace, u"-2");
  EXPECT_EQ(options.showPlaceCalculation, u"1");
  EXPECT_EQ(options.showApproximation, u"0");
  EXPECT_EQ(options.keepOptionalSigns, u"0");
}

}  // namespace
}  // namespace jelk
