/*
 * Checks the rearrangement from three directions: exact line lists for chosen equations, refusals
 * for forms that cannot be solved, and mere termination for malformed text. Equations usually pass
 * through BuildWorkingForm into Rearrange, and the returned lines, isolated line, count and
 * refusal are compared with literals. Raw texts also go straight to Rearrange, which must cope
 * without that preparation. A stub observer supplies the value decisions, so the lines they cause
 * are tested without evaluating anything. The last test ties NumberSideAfter to
 * NumberSideComesFirst, two functions that have to agree on order.
 */
#include "solve/rearrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solve/working_form.h"
#include "testing/every_text.h"

namespace jelk {
namespace {

constexpr const char16_t* kUnknownAsExponent =
    u"I denne utgaven av jelkforskriften kan ikke nufen være en opphøyer.";
constexpr const char16_t* kUnknownAsRootIndex =
    u"I denne utgaven av jelkforskriften kan ikke nufen være en nedhøyer.";
// One message serves divisions, powers and roots alike: 2:3:x, x/2/3 and x\2\3 are all expected to
// end with it.
constexpr const char16_t* kOneDivisionInLayer =
    u"I denne utgaven av jelkforskriften kan det bare være én deling, opphøying eller nedhøying "
    u"i laget med nufen.";
constexpr const char16_t* kUnknownNotIsolated =
    u"I denne utgaven av jelkforskriften kan ikke nufen skilles ut av dette jelket.";

// Passes neither budget nor observer, so an even power gets no line for its negative root. That is
// why the table below can expect isolated to equal the last line.
Rearrangement RearrangeEquation(const Text& equation) {
  return Rearrange(BuildWorkingForm(equation));
}

// One line moves +(3) over, two shorten +++(x) to +(x), and two shorten -+++(3) to -+(3), which
// makes the count 5. The x side is merged completely before the number side. The final -+ stays
// because it is an operation followed by the sign of its group.
TEST(Rearrange, WorkedExample) {
  const Rearrangement r = Rearrange(u"+(+(x)++(3))=+(5)");
  EXPECT_EQ(r.lines, (std::vector<Text>{
                         u"+(+(x)++(3))=+(5)",
                         u"+++(x)=+(+(5)-+++(3))",
                         u"++(x)=+(+(5)-+++(3))",
                         u"+(x)=+(+(5)-+++(3))",
                         u"+(x)=+(+(5)-++(3))",
                         u"+(x)=+(+(5)-+(3))",
                     }));
  EXPECT_EQ(r.count, 5);
  EXPECT_EQ(r.refusal, Refusal::kNone);
}

struct ResultCase {
  const char16_t* equation;
  const char16_t* lastLine;
  long long count;
};

// The expected number sides are left unevaluated, but they can be checked by hand. For 3-(x+1)=5
// the last line reads -(5-3+1) = -3, and 3-(-3+1) is 5 again. For (x+3)·2=10 it reads 10:2-3 = 2.
TEST(Rearrange, LastLineAndCount) {
  const ResultCase cases[] = {
      {u"2·x=8", u"+(x)=+(+(8):+(2))", 3},
      {u"x:2=3", u"+(x)=+(+(3)·+(2))", 3},
      {u"-x=5", u"+(x)=-(5)", 3},
      {u"x/2=9", u"+(x)=+(+(9)\\+(2))", 2},
      {u"x\\2=3", u"+(x)=+(+(3)/+(2))", 2},
      {u"(x+3)·2=10", u"+(x)=+(+(+(10):+(2))-+(3))", 8},
      {u"3-(x+1)=5", u"+(x)=-(+(5)-+(3)--(1))", 12},
      {u"x+3=-5", u"+(x)=+(-(5)-+(3))", 5},
      {u"3-(2·x)=5", u"+(x)=-(+(+(5)-+(3)):+(2))", 10},
      {u"5=x", u"+(x)=+(5)", 0},
      // Edge cases.
      {u"x=5", u"+(x)=+(5)", 0},
      {u"x-3=5", u"+(x)=+(+(5)++(3))", 5},
      {u"-(2·x)=8", u"+(x)=-(+(8):+(2))", 5},
      {u"-(x:2)=3", u"+(x)=-(+(3)·+(2))", 5},
      {u"x:3=-(2·4)", u"+(x)=-(+(2)·+(4)·+(3))", 4},
      {u"6=x:6", u"+(x)=+(+(6)·+(6))", 3},
      {u"2=x/2", u"+(x)=+(+(2)\\+(2))", 2},
      {u"6:x=2", u"+(x)=+(+(6):+(2))", 2},
      {u"2·3·x=12", u"+(x)=+(+(12):+(+(2)·+(3)))", 2},
      {u"1+x-2=5", u"+(x)=+(+(5)-+(1)++(2))", 7},
      {u"2+(3-x)=7", u"+(x)=-(+(7)-+(2)-+(3))", 12},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation));
    const Rearrangement r = RearrangeEquation(c.equation);
    EXPECT_TRUE(RefusalText(r.refusal).empty()) << ToUtf8(RefusalText(r.refusal));
    // An assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), c.lastLine);
    EXPECT_EQ(r.isolated, c.lastLine);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.count + 1, static_cast<long long>(r.lines.size()));
  }
}

TEST(Rearrange, NegativeUnknownAndSidesInEitherOrder) {
  // The list holds the working form twice before the sign crosses over, and both entries count,
  // which gives the 3 for this equation in the table above.
  EXPECT_EQ(RearrangeEquation(u"-x=5").lines,
            (std::vector<Text>{u"-(x)=+(5)", u"-(x)=+(5)", u"+(x)=-+(5)", u"+(x)=-(5)"}));
  EXPECT_EQ(RearrangeEquation(u"5=x").lines, (std::vector<Text>{u"+(x)=+(5)"}));
  // The x side moves to the left in the first new line.
  const std::vector<Text> left = RearrangeEquation(u"x+3=5").lines;
  const std::vector<Text> right = RearrangeEquation(u"5=x+3").lines;
  EXPECT_EQ(right.front(), u"+(5)=+(+(x)++(3))");
  // The first lines differ in the order of the sides, so only the lines after them are compared.
  EXPECT_EQ(std::vector<Text>(right.begin() + 1, right.end()),
            std::vector<Text>(left.begin() + 1, left.end()));
}

// An observer that answers every pass of a power alike.
class PowerValues final : public PassObserver {
 public:
  explicit PowerValues(PassValues values) : values_(values) {}
  void Began(const Text&) override {}
  PassValues Moved(const PassMove& move) override {
    // The kind check keeps the flags away from other passes: in (x-1)/2=9 the later sum pass must
    // not write a second value of its own.
    return move.kind == u'/' ? values_ : PassValues();
  }
  void Negated() override {}

 private:
  PassValues values_;
};

TEST(Rearrange, WhatTheValuesDecide) {
  // A second value: a line of its own after the pass, the sign of its
  // number side swapped; the passes go on from the first value's line.
  PowerValues second({false, true});
  // The fourth line is the second value, -(9\2). The 1 is then moved over from the first value
  // only, so the list never carries the second one on to +(x), though its line is included in the
  // count of 8.
  const Rearrangement square = Rearrange(BuildWorkingForm(u"(x-1)/2=9"), nullptr, &second);
  EXPECT_EQ(square.lines, (std::vector<Text>{
                              u"+(+(+(x)-+(1))/+(2))=+(9)",
                              u"++(+(x)-+(1))=+(+(9)\\+(2))",
                              u"+(+(x)-+(1))=+(+(9)\\+(2))",
                              u"+(+(x)-+(1))=-(+(9)\\+(2))",
                              u"+++(x)=+(+(+(9)\\+(2))++++(1))",
                              u"++(x)=+(+(+(9)\\+(2))++++(1))",
                              u"+(x)=+(+(+(9)\\+(2))++++(1))",
                              u"+(x)=+(+(+(9)\\+(2))+++(1))",
                              u"+(x)=+(+(+(9)\\+(2))++(1))",
                          }));
  EXPECT_EQ(square.count, 8);
  EXPECT_EQ(square.isolated, square.lines.back());
  const Rearrangement last = Rearrange(BuildWorkingForm(u"x/2=9"), nullptr, &second);
  // No pass follows the power here, so the second value's line ends the list, and isolated has to
  // be read separately: it keeps the first value, +(9\2) = 3, while the last line gives -3.
  EXPECT_EQ(last.lines.back(), u"+(x)=-(+(9)\\+(2))");
  EXPECT_EQ(last.isolated, u"+(x)=+(+(9)\\+(2))");
  // A negative number side of an odd power: the negative of the root of its
  // magnitude.
  PowerValues negative({true, false});
  EXPECT_EQ(Rearrange(BuildWorkingForm(u"x/3=-8"), nullptr, &negative).isolated,
            u"+(x)=-(+(8)\\+(3))");
  // The magnitude is formed by swapping the sign in front of the unevaluated side: -(0-8) is 8,
  // its third root is 2, and the outer sign makes it -2.
  EXPECT_EQ(Rearrange(BuildWorkingForm(u"x/3=0-8"), nullptr, &negative).isolated,
            u"+(x)=-(-(+(0)-+(8))\\+(3))");
  // Without an observer the lines are as they always were.
  EXPECT_EQ(RearrangeEquation(u"x/3=-8").isolated, u"+(x)=+(-(8)\\+(3))");
}

TEST(Rearrange, UnknownThatCannotBeIsolated) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"2/x=8", kUnknownAsExponent},     {u"2\\x=8", kUnknownAsRootIndex},
      {u"(2/x)+1=8", kUnknownAsExponent}, {u"2:3:x=4", kOneDivisionInLayer},
      {u"x:2:3=4", kOneDivisionInLayer},  {u"x/2/3=4", kOneDivisionInLayer},
      {u"2/3/x=4", kOneDivisionInLayer},  {u"(x\\2\\3)·2=4", kOneDivisionInLayer},
  };
  for (const auto& [equation, message] : cases) {
    const Rearrangement r = RearrangeEquation(equation);
    EXPECT_EQ(RefusalText(r.refusal), message) << ToUtf8(equation);
    // A refusal leaves no partial list, even where the unknown sits inside an outer layer, as in
    // (2/x)+1=8.
    EXPECT_TRUE(r.lines.empty());
  }
}

// A deeply nested x side: 1+(1+(...(x+1)...)) = 5.
Text DeepEquation(int depth) {
  Text left = u"x+1";
  for (int k = 0; k < depth; ++k) left = u"1+(" + left + u")";
  return left + u"=5";
}

TEST(Rearrange, EveryLineIsSpentOnTheBudget) {
  const Text workingForm = BuildWorkingForm(DeepEquation(3));
  const Rearrangement r = Rearrange(workingForm);
  std::uint64_t written = 0;
  for (const Text& line : r.lines) written += line.size();
  // The first line is paid for too, so the sum of all line lengths is exactly enough, and one unit
  // less must throw rather than return a refusal.
  WorkBudget exact(written);
  EXPECT_EQ(Rearrange(workingForm, &exact).lines, r.lines);
  EXPECT_EQ(exact.Remaining(), 0u);
  WorkBudget small(written - 1);
  EXPECT_THROW(Rearrange(workingForm, &small), WorkBudgetExceeded);
  WorkBudget deep(1'000'000);
  // Lines repeat the nesting still left and the groups already moved, so their total length grows
  // faster than the depth.
  EXPECT_THROW(Rearrange(BuildWorkingForm(DeepEquation(300)), &deep), WorkBudgetExceeded);
}

// Whether a rearrangement ended as it must: with a message and no lines, or
// with a list whose last line begins with +(x).
void ExpectEnded(const Text& text) {
  SCOPED_TRACE(ToUtf8(text));
  // A run that kept writing lines would use up this budget and throw, so the test fails instead of
  // hanging.
  WorkBudget budget(1'000'000);
  const Rearrangement r = Rearrange(text, &budget);
  if (r.refusal == Refusal::kNone) {
    ASSERT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.lines.back().starts_with(u"+(x)=")) << ToUtf8(r.lines.back());
    EXPECT_EQ(r.count + 1, static_cast<long long>(r.lines.size()));
  } else {
    EXPECT_TRUE(r.lines.empty());
  }
}

// Texts that the full chain of checks rejects still end.
TEST(Rearrange, OddTextsEnd) {
  const char16_t* odd[] = {
      u"",        u"=",        u"x",        u"x=",       u"=x",         u"x+1=",
      u"=x+1",    u"2(x+1)=4", u"x(2+1)=5", u"x=(2+1)5", u"x3=5",       u"2x=4",
      u"x+x=5",   u"5=6",      u"x=5=6",    u"(((x",     u")(x=5",      u"x)+(1=2",
      u"2·x+3=5", u"--x=5",    u"-(-x)=5",  u"x=()+2",   u"(x)(2)=3",   u"x·=·5",
      u"((x))=5", u"+-(x)=2",  u"x=2+--3",  u"x+(=)",    u"(x+1)(2)=3",
  };
  for (const char16_t* equation : odd) {
    ExpectEnded(BuildWorkingForm(equation));
    ExpectEnded(equation);
  }
  // These three skip BuildWorkingForm on purpose: x3 is not the bare unknown, +(2)(...) has no
  // operation between its groups, and (x) lacks its sign.
  EXPECT_EQ(RefusalText(Rearrange(u"+(x3)=+(5)").refusal), kUnknownNotIsolated);
  EXPECT_EQ(RefusalText(Rearrange(u"+(+(2)(+(x)++(1)))=+(4)").refusal), kUnknownNotIsolated);
  EXPECT_EQ(RefusalText(Rearrange(u"(x)=+(5)").refusal), kUnknownNotIsolated);
}

// The alphabet has no ·, / or \, so products, powers and roots are covered only by the tables
// above.
TEST(Rearrange, EveryShortTextEnds) {
  for (const Text& text : EveryText(u"()+-x=:", 6)) {
    ExpectEnded(text);
    ExpectEnded(BuildWorkingForm(text));
  }
}

// The solution set follows the errors of the number groups of a number side
// by their order: NumberSideAfter writes n and the moved children in the
// order NumberSideComesFirst states.
TEST(NumberSideAfter, WritesTheNumberSideWhereItSaysItDoes) {
  const Text n = u"+(+(7)·+(8))";
  const Child x{u'+', u"+(x)"};
  const struct {
    char16_t kind;
    std::size_t xChild;
    bool negativeBase;
  } cases[] = {{u'+', 0, false}, {u'+', 1, false}, {u'·', 0, false}, {u':', 0, false},
               {u':', 1, false}, {u'/', 0, false}, {u'/', 0, true},  {u'\\', 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(Text(1, c.kind)) + " x child " + std::to_string(c.xChild));
    // The first child carries "+" and the second the operation of the body, so the kind goes to
    // whichever of the two stands second.
    const Child other{c.xChild == 0 ? c.kind : u'+', u"+(5)"};
    const std::vector<Child> children = c.xChild == 0
                                            ? std::vector<Child>{x, other}
                                            : std::vector<Child>{other, Child{c.kind, x.group}};
    // The move holds a reference to children, which therefore has to outlive it.
    const PassMove move{c.kind, u'+', children, c.xChild};
    const Text after = NumberSideAfter(move, n, c.negativeBase);
    // A missing group would give npos, the largest position, and the comparison below could then
    // pass by accident.
    ASSERT_NE(after.find(u"(7)"), Text::npos);
    ASSERT_NE(after.find(u"(5)"), Text::npos);
    // The 7 marks n and the 5 the moved child. Only 5:x puts the 5 first, since its number side is
    // 5:n.
    EXPECT_EQ(after.find(u"(7)") < after.find(u"(5)"), NumberSideComesFirst(move)) << ToUtf8(after);
  }
}

}  // namespace
}  // namespace jelk
