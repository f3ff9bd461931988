/*
 * Runs tables of equations through the checks and compares what comes back with a spelled-out
 * message or with a Refusal. One table goes through the first group of checks alone; the others go
 * through the whole chain, where an earlier check can answer before a later one. ExpectMessages
 * serves both by taking the check as a function pointer. The last test builds equations of 50,000
 * repeated pieces, to show that length and depth do not change the answer.
 */
#include "checks/check_equation.h"

#include <gtest/gtest.h>

#include <span>

namespace jelk {
namespace {

// A passing case has the empty message, so the table also requires that the text for
// Refusal::kNone is empty.
struct CheckCase {
  const char16_t* equation;
  const char16_t* message;  // empty: the equation passes
};

// The wordings are written out here, not fetched through RefusalText, because the tests would
// otherwise compare that function with itself. A changed wording must be changed here too.
constexpr const char16_t* kOneEquals = u"Jelket skal ha ett likhetstegn.";
constexpr const char16_t* kOneUnknown = u"Jelket skal ha én nufe som x.";
// A point satisfies this rule as well as a digit does: x=y is refused here, while x=. gets past
// it.
constexpr const char16_t* kOneNumber = u"Jelket skal minst ha ett innfallig kest.";
constexpr const char16_t* kCharacters = u"Bruk kun tegnene; x0123456789.+-·:/\\=().";
constexpr const char16_t* kBalanced = u"Det skal være like mange `(` som `)` i jelket.";
constexpr const char16_t* kBalancedSides =
    u"Det skal være like mange `(` som `)` i hvert halvjelk.";
// The limit is one sign after an operation: x=2+-3 passes, x=2+--3 does not.
constexpr const char16_t* kLoneOperation =
    u"Hver gjerning skal stå for seg selv, men kan ha et ejomtegn på høyresiden.";
constexpr const char16_t* kPointFirst = u"Stikket skal ikke stå først i tall.";
constexpr const char16_t* kPointLast = u"Stikket skal ikke stå sist i tall.";
// Tested after the first and last character of the same number, so only a number with digits at
// both ends, such as 1.2.3, gets this far.
constexpr const char16_t* kOnePoint = u"Det skal kun være ett stikk i tall.";
constexpr const char16_t* kSideStart =
    u"Ejom, tall eller begynnelsesparentes skal stå først i halvjelk.";
constexpr const char16_t* kSideEnd = u"Tall eller endelsesparentes skal stå sist i halvjelk.";
constexpr const char16_t* kSignBetweenOpenings = u"Kun ett ejom mellom begynnelsesparenteser.";
// x=--2 ends here and not at the lone-operation rule, because that rule objects to a third
// operation in a row and here a digit follows the second sign.
constexpr const char16_t* kSignBeforeFirstTerm = u"Kun ett ejom fremfor første kest i lag.";
constexpr const char16_t* kOpenBeforeClose = u"Alltid skal `(` stå før `)` i halvjelk.";
constexpr const char16_t* kRightOfNumber = u"Alltid `(` dersom parentes står til høyre for tall.";
constexpr const char16_t* kLeftOfOperation =
    u"Alltid `(` dersom parentes står til venstre for gjerning.";
constexpr const char16_t* kRightOfOperation =
    u"Alltid `(` dersom parentes står til høyre for gjerning.";
// Two rules share this wording: (x)(2)=3 has a ")" left of "(", and ()+x=2 has a "(" left of ")".
constexpr const char16_t* kLeftOfBracket = u"Alltid `(` dersom parentes står til venstre for `(`.";
// x=()+2 gets this message but ()+x=2 does not: the neighbour check starts at the second
// character, so a "(" that opens the equation is never the middle one.
constexpr const char16_t* kRightOfOpening = u"Alltid `(` dersom parentes står til høyre for `(`.";
constexpr const char16_t* kNumberInParentheses = u"Det skal ikke være parentes kring tall.";
constexpr const char16_t* kUnknownInNumber = u"Virkerer kan ikke brukes som enkelttal i tall.";
// Applies only when the side holds a single number: x=(-5) is refused, x=3+(-5) passes.
constexpr const char16_t* kSingleTermSide =
    u"Det skal ikke være parentes kring halvjelk med kun ett kest.";
constexpr const char16_t* kDoubleParentheses = u"Jelket kan ikke inneholde tvefoldige parenteser.";
constexpr const char16_t* kMixedAddition =
    u"Tillegging ogell fratrekking kan ikke stå sammen med andre gjerninger enn seg selv "
    u"innbyrdes det samme laget.";
// The kinds are tested in the order addition, multiplication, division, power, so 2·3:4 is
// reported as mixed multiplication although it mixes division just as much.
constexpr const char16_t* kMixedMultiplication =
    u"Ganging kan ikke stå sammen med andre gjerningar enn seg selv innbyrdes det samme laget.";
constexpr const char16_t* kMixedDivision =
    u"Deling kan ikke stå sammen med andre gjerningar innbyrdes det samme laget.";
constexpr const char16_t* kMixedPower =
    u"Opphøying kan ikke stå sammen med andre gjerningar innbyrdes det samme laget.";

// The message of the rule that fires, as the "Feilmelding" box shows it.
Text CheckEquationMessage(const Text& equation) {
  return Text(RefusalText(CheckEquation(equation)));
}

// The function pointer accepts only lambdas without captures. EXPECT_EQ does not stop the loop, so
// one run reports every failing case, each with its equation.
void ExpectMessages(Text (*check)(const Text&), std::span<const CheckCase> cases) {
  for (const CheckCase& c : cases) {
    EXPECT_EQ(ToUtf8(check(c.equation)), ToUtf8(c.message)) << ToUtf8(c.equation);
  }
}

TEST(CheckCountsAndCharacters, FirstSixChecks) {
  // The first group alone lets through equations that the whole chain refuses: x=. has its point,
  // and x)+(1=2 has one bracket of each kind on the left side, whatever their order. X=2 fails for
  // want of a small x before the foreign character is looked at.
  const CheckCase cases[] = {
      {u"", kOneEquals},
      {u"x==2", kOneEquals},
      {u"x=2=3", kOneEquals},
      {u"x+2", kOneEquals},
      {u"2=3", kOneUnknown},
      {u"x=x", kOneUnknown},
      {u"X=2", kOneUnknown},
      {u"x=y", kOneNumber},
      {u"x=2a", kCharacters},
      {u"x=2,5", kCharacters},
      {u"x=\t2", kCharacters},
      {u"x=(2", kBalanced},
      {u"(x=)2", kBalancedSides},
      {u")x=2(", kBalancedSides},
      {u"x=2", u""},
      {u"x=.", u""},
      {u"x)+(1=2", u""},
      {u"x+1=", u""},
      {u"x=2·3:4/5\\6-7", u""},
  };
  ExpectMessages([](const Text& e) { return Text(RefusalText(CheckCountsAndCharacters(e))); },
                 cases);
}

// Which rule fired, by identity: rules that share a wording stay apart.
TEST(CheckEquation, TheRuleThatFired) {
  // The expected value is the Refusal itself: x=(2+3)(4+5) must give the rule for "(" and not the
  // one for ")" that reads the same. x=(2+3() also has an empty pair, but the count of two "("
  // against one ")" decides first.
  const std::pair<const char16_t*, Refusal> cases[] = {
      {u"x=2", Refusal::kNone},
      {u"x==2", Refusal::kOneEquals},
      {u"x=.5", Refusal::kPointFirst},
      {u"x=(2)", Refusal::kNumberInParentheses},
      {u"x=((2+3))", Refusal::kDoubleParentheses},
      {u"x=2+3·4", Refusal::kMixedAddition},
      {u"x=(·2)", Refusal::kParenthesisLeftOfOperation},
      {u"x=2+()", Refusal::kParenthesisRightOfOpening},
      {u"x=(2+3)(4+5)", Refusal::kParenthesisLeftOfOpening},
      {u"x=(2+3()", Refusal::kUnbalancedEquation},
  };
  for (const auto& [equation, refusal] : cases) {
    EXPECT_EQ(CheckEquation(equation), refusal) << ToUtf8(equation);
  }
}

// Every listed case of the seventeen checks through the whole chain: the first
// check that fails decides the message.
TEST(CheckEquation, WholeChain) {
  // An empty side is skipped by the checks on ends and layers, which is why x+1= passes to the
  // end. x=(1)+)2( shows the order at work: its last character is refused before its brackets are
  // read from left to right.
  const CheckCase cases[] = {
      // Checks 1 to 6.
      {u"", kOneEquals},
      {u"x=2", u""},
      {u"x==2", kOneEquals},
      {u"x=2=3", kOneEquals},
      {u"2=3", kOneUnknown},
      {u"x=x", kOneUnknown},
      {u"X=2", kOneUnknown},
      {u"x=y", kOneNumber},
      {u"x=.", kPointFirst},
      {u"x=2a", kCharacters},
      {u"x=2,5", kCharacters},
      {u"\tx=2", kCharacters},
      {u"x=(2", kBalanced},
      {u"(x=)2", kBalancedSides},
      {u")x=2(", kBalancedSides},
      {u"x)+(1=2", kOpenBeforeClose},
      {u"x+1=", u""},
      // Checks 7 to 11.
      {u"x=2+-3", u""},
      {u"x=2-+3", u""},
      {u"x=2+--3", kLoneOperation},
      {u"x=2+·3", kLoneOperation},
      {u"x=2·:3", kLoneOperation},
      {u"x=-2", u""},
      {u"x=--2", kSignBeforeFirstTerm},
      {u"+-2=x", kSignBeforeFirstTerm},
      {u"x=.5", kPointFirst},
      {u"x=5.", kPointLast},
      {u"x=1.2.3", kOnePoint},
      {u"x=1.2+3.4.5", kOnePoint},
      {u"x+2=·3", kSideStart},
      {u"x+=3", kSideEnd},
      {u"3+=x·", kSideEnd},
      {u"x=(+-(3))", kSignBetweenOpenings},
      {u"x=2·(+-3)", kSignBeforeFirstTerm},
      {u"x=(2)·(+-3)", kSignBeforeFirstTerm},
      // Checks 12 to 15.
      {u"x=(1)+)2(", kSideEnd},
      {u"x=2(3)", kRightOfNumber},
      {u"x=(·2)", kLeftOfOperation},
      {u"x=(2·)", kRightOfOperation},
      {u"x+(-2)=3", u""},
      {u"(x)(2)=3", kLeftOfBracket},
      {u"x=()+2", kRightOfOpening},
      {u"()+x=2", kLeftOfBracket},
      {u"x=(5)", kNumberInParentheses},
      {u"(x)=2", kNumberInParentheses},
      {u"x=(5+1)", u""},
      {u"2x=4", kUnknownInNumber},
      {u"x2=4", kUnknownInNumber},
      {u"4=2x", kUnknownInNumber},
      {u"2.x=4", kUnknownInNumber},
      {u"x=(-5)", kSingleTermSide},
      {u"x=(+0.5)", kSingleTermSide},
      {u"x=-(-2.5)", kSingleTermSide},
      {u"(+x)=3", kSingleTermSide},
      {u"x=(-25)", kSingleTermSide},
      {u"x=3+(-5)", u""},
      {u"x=2·(+5)", u""},
      // Checks 16 and 17.
      {u"((x+1))=2", kDoubleParentheses},
      {u"(+(x+1))=2", kDoubleParentheses},
      {u"x=2·((3+4))", kDoubleParentheses},
      {u"x=((2+3)·4)", u""},
      {u"((x+1)·2)=4", u""},
      {u"x=((2))", kNumberInParentheses},
      {u"x=2+3·4", kMixedAddition},
      {u"x=2·3:4", kMixedMultiplication},
      {u"x=2:3/4", kMixedDivision},
      {u"x=2/3\\4", kMixedPower},
      {u"x=2\\3/4", kMixedPower},
      {u"x=2·(3+4)", u""},
      {u"x=2+3-4", u""},
      {u"x=-2+3", u""},
      {u"x=8:2:2", u""},
      {u"x=2·-3", u""},
      {u"x=2\\3\\4", u""},
      {u"x=(2·3:4)+1·2", kMixedMultiplication},
      {u"x·2:3=1+2·3", kMixedMultiplication},
  };
  ExpectMessages(CheckEquationMessage, cases);
}

// Where two checks could both object, the order decides: the side with the x
// first (checks 9 and 17), the innermost group first (check 17), and the
// earlier check before the later one.
TEST(CheckEquation, OrderDecidesTheMessage) {
  // Each equation breaks at least two rules, so swapping checks, sides or layers shows up here. In
  // x=(1+2·3)·2:4 the inner group gives mixed addition; reading the outer layer first would give
  // mixed multiplication.
  const CheckCase cases[] = {
      {u"·3=x+", kSideEnd},  // the end of the side with the x before the other's start
      {u"x·2:3=1+2·3", kMixedMultiplication},    // left side with the x first
      {u"1+2·3=x·2:3", kMixedMultiplication},    // right side with the x first
      {u"x=(2·3:4)+1·2", kMixedMultiplication},  // innermost group first
      {u"x=(1+2·3)·2:4", kMixedAddition},        // innermost group first
      {u"x=(+-(3))", kSignBetweenOpenings},      // check 10 before check 11
      {u"x=2(3)", kRightOfNumber},               // check 13 before check 14
      {u"x=((2))", kNumberInParentheses},        // check 14 before check 16
  };
  ExpectMessages(CheckEquationMessage, cases);
}

// A side that closes more parentheses than it has opened so far fails, even
// where its first ")" comes after its first "(".
TEST(CheckEquation, ClosingBeforeOpeningAnywhereInASide) {
  // In (x+1))+((1+2)=3 the left side has three brackets of each kind, so the counts agree, but the
  // number of open groups runs 1, 0, -1 and fails at the second ")".
  const CheckCase cases[] = {
      {u"(x+1))+((1+2)=3", kOpenBeforeClose},
      {u"x=(1))+((2)", kOpenBeforeClose},
      {u"x=(1+2)+(3+4)", u""},
  };
  ExpectMessages(CheckEquationMessage, cases);
}

// A count of zero or less gives an empty text.
Text Repeated(TextView piece, int count) {
  Text out;
  for (int k = 0; k < count; ++k) out += piece;
  return out;
}

// A pasted equation of many groups is checked to its end.
TEST(CheckEquation, LongEquations) {
  constexpr int kCount = 50000;
  // Each inner "(" stands three characters after the outer one, as in (1+(1+1)), one more than the
  // double-parentheses check allows, so the depth alone is no fault.
  const Text nested = u"x=" + Repeated(u"(1+", kCount) + u"1" + Repeated(u")", kCount);
  EXPECT_EQ(ToUtf8(CheckEquationMessage(nested)), "");
  // Only the innermost group, (1+2·3), mixes operations; the layers around it hold a single "+"
  // each.
  const Text mixed_inside = u"x=" + Repeated(u"(1+", kCount) + u"2·3" + Repeated(u")", kCount);
  EXPECT_EQ(ToUtf8(CheckEquationMessage(mixed_inside)), ToUtf8(kMixedAddition));
  // Many groups side by side: the outer layer is one long product, and each group holds a single
  // "+".
  const Text repeated = u"x=" + Repeated(u"(1+2)·", kCount) + u"3";
  EXPECT_EQ(ToUtf8(CheckEquationMessage(repeated)), "");
  // The fault stands behind 50,000 faultless groups, so the search must not stop early.
  const Text doubled_at_end = u"x=" + Repeated(u"(1+2)·", kCount) + u"((3+4))";
  EXPECT_EQ(ToUtf8(CheckEquationMessage(doubled_at_end)), ToUtf8(kDoubleParentheses));
  // The "-" after each "·" is a sign and must not count as a subtraction, or the layer would be
  // refused as mixed addition.
  const Text signed_factors = u"x=" + Repeated(u"2·-", kCount) + u"3";
  EXPECT_EQ(ToUtf8(CheckEquationMessage(signed_factors)), "");
}

}  // namespace
}  // namespace jelk
