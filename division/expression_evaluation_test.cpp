#include "division/expression_evaluation.h"

#include <gtest/gtest.h>

#include <random>

#include "digits/digit_string.h"
#include "division/result_forming.h"
#include "steps/group_evaluation.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

// Evaluates with base "A", the given places and show flags, every line written.
Evaluation Evaluate(const char16_t* equation, long long places, bool showPlace = false,
                    bool showTally = false, WorkBudget* budget = nullptr) {
  return EvaluateExpression(equation, u"A", places, showPlace, showTally, true, budget);
}

TEST(EvaluateExpression, WorkedExamplesWithoutShownSteps) {
  const struct {
    const char16_t* equation;
    long long places;
    Text value;
    std::vector<Text> lines;
    long long count;
  } cases[] = {
      {u"+(y)=+(+(+(10)·+(5))-+(12))",
       3,
       u"+(38.000)",
       {u"+(y)=", u"+(+(+(10)·+(5))-+(12))=", u"+(++(50.000)-+(12))=", u"+(+(50.000)-+(12))=",
        u"++(38.000)=", u"+(38.000)"},
       4},
      {u"+(y)=+(5)", 3, u"+(5)", {u"+(y)=", u"+(5)"}, 0},
      {u"+(y)=+(+(+(1)·+(5))-+(12))",
       3,
       u"-(7.000)",
       {u"+(y)=", u"+(+(+(1)·+(5))-+(12))=", u"+(++(5.000)-+(12))=", u"+(+(5.000)-+(12))=",
        u"+-(7.000)=", u"-(7.000)"},
       4},
      {u"+(y)=+(+(+(0.5)·+(3))-+(1))",
       0,
       u"+(0)",
       {u"+(y)=", u"+(+(+(0.5)·+(3))-+(1))=", u"+(++(1)-+(1))=", u"+(+(1)-+(1))=", u"++(0)=",
        u"+(0)"},
       4},
      // The steps' leading zeros go: 100 − 92.5 is +007.5, 100 − 99 is +001.
      {u"+(z)=+(+(100)-+(92.5))",
       1,
       u"+(7.5)",
       {u"+(z)=", u"+(+(100)-+(92.5))=", u"++(7.5)=", u"+(7.5)"},
       2},
      {u"+(z)=+(+(100)-+(99))", 0, u"+(1)", {u"+(z)=", u"+(+(100)-+(99))=", u"++(1)=", u"+(1)"}, 2},
      // A value is cut to the places, not rounded, then filled up.
      {u"+(z)=+(+(0.125)·+(3))",
       2,
       u"+(0.37)",
       {u"+(z)=", u"+(+(0.125)·+(3))=", u"++(0.37)=", u"+(0.37)"},
       2},
      {u"+(z)=-(+(2)·+(3))", 1, u"-(6.0)", {u"+(z)=", u"-(+(2)·+(3))=", u"-+(6.0)=", u"-(6.0)"}, 2},
      // Three operands reduce one operation at a time.
      {u"+(y)=+(+(2)++(3)++(4))",
       3,
       u"+(9.000)",
       {u"+(y)=", u"+(+(2)++(3)++(4))=", u"+(+(5)++(4))=", u"++(9.000)=", u"+(9.000)"},
       3},
  };
  for (const auto& c : cases) {
    const Evaluation evaluation = Evaluate(c.equation, c.places);
    EXPECT_EQ(evaluation.value, c.value) << ToUtf8(c.equation);
    EXPECT_EQ(evaluation.lines, c.lines) << ToUtf8(c.equation);
    EXPECT_EQ(evaluation.count, c.count) << ToUtf8(c.equation);
  }
}

TEST(EvaluateExpression, ShownOperationAndValueLines) {
  const Evaluation evaluation = Evaluate(u"+(y)=+(+(+(1)·+(5))-+(12))", 3, true);
  EXPECT_EQ(evaluation.value, u"-(7.000)");
  // The opening lines, then an empty line and the operation as taken.
  ASSERT_GE(evaluation.lines.size(), 4u);
  EXPECT_EQ(std::vector<Text>(evaluation.lines.begin(), evaluation.lines.begin() + 4),
            (std::vector<Text>{u"+(y)=", u"+(+(+(1)·+(5))-+(12))=", u"", u"+(+(1)·+(5))="}));
  // The product's value stands on its own line followed by an empty line.
  EXPECT_TRUE(HoldsRun(evaluation.lines, {u"+5.000", u""}));
  // A subtraction that normalisation turns around is restated.
  EXPECT_TRUE(HoldsRun(evaluation.lines, {u"", u"+(+(5.000)-+(12))=", u"-(+(12)-+(5.000))="}));
  // The last value, then the reduction and sign lines; the last loses its "=".
  EXPECT_TRUE(EndsWithRun(evaluation.lines, {u"-7.000", u"", u"+-(7.000)=", u"-(7.000)"}));
  EXPECT_EQ(evaluation.count, 4);
}

TEST(EvaluateExpression, CountDoesNotDependOnShownLines) {
  const char16_t* equations[] = {
      u"+(y)=+(+(+(10)·+(5))-+(12))",
      u"+(y)=+(+(-(+(+(3)·+(0.1))+-(0.6))·+(3))-+(2))",
      u"+(z)=+(+(0)++(-(6)·+(0.01)))",
  };
  for (const char16_t* equation : equations) {
    const Evaluation shown = EvaluateExpression(equation, u"A", 3, true, true, true);
    const Evaluation hidden = EvaluateExpression(equation, u"A", 3, true, true, false);
    EXPECT_EQ(hidden.value, shown.value) << ToUtf8(equation);
    EXPECT_EQ(hidden.count, shown.count) << ToUtf8(equation);
    EXPECT_TRUE(hidden.lines.empty());
    EXPECT_FALSE(shown.lines.empty());
  }
}

TEST(EvaluateExpression, SpendsTheBudget) {
  WorkBudget budget(10);
  EXPECT_THROW(Evaluate(u"+(y)=+(+(+(10)·+(5))-+(12))", 3, false, false, &budget),
               WorkBudgetExceeded);
}

// The evaluation loop on its own with the steps' lines hidden: the lines and
// charges that every small equation of a division must come to, however its
// side is read.
class LoopReference final : public GroupWork {
 public:
  LoopReference(long long places, WorkBudget* budget) : places_(places), budget_(budget) {}
  void Write(Text line) override { Put(std::move(line)); }
  void WriteSide(const Text& side) override {
    Put(side + u"=");
    ++count;
  }
  void WriteHeading(char16_t /*operation*/) override {}
  bool ShowsWork(char16_t /*operation*/) const override { return false; }
  bool Run(const GroupOperation& operation, Text& value) override {
    value = RunOperationStep(operation.normalised, u"A", false, false, budget_).value;
    return true;
  }
  bool Form(const Text& value, bool last, Text& formed) override {
    formed = last ? FormFinalResult(value, places_, false) : FormIntermediateResult(value, places_);
    return true;
  }
  Text ValueLine(const Text& formed) const override { return formed; }

  std::vector<Text> lines;
  long long count = 0;

 private:
  void Put(Text line) {
    Spend(budget_, 1 + line.size());
    lines.push_back(std::move(line));
  }
  long long places_;
  WorkBudget* budget_;
};

// A magnitude of up to 30 digits, some of them after the point; a quarter
// below one, such as 0.0025, and now and then zero.
Text RandomMagnitude(std::mt19937& random) {
  if (random() % 16 == 0) return random() % 2 == 0 ? u"0" : u"0.000";
  if (random() % 4 == 0) return u"0." + Text(random() % 4, u'0') + DecimalText(1 + random() % 999);
  Text digits = DecimalText(1 + random() % 9);
  for (std::size_t k = random() % 30; k > 0; --k) digits += DecimalText(random() % 10);
  if (random() % 2 == 0) digits.insert(1 + random() % digits.size(), u".");
  if (digits.back() == u'.') digits.pop_back();
  return digits;
}

// The three shapes of a division's small equations, with every sign, against
// the evaluation loop: the same lines, value, count and charges.
TEST(EvaluateExpression, ADivisionsEquationsComeOutAsTheLoopWritesThem) {
  std::mt19937 random(27);
  for (int round = 0; round < 3000; ++round) {
    const auto number = [&] {
      return Text(1, u"+-"[random() % 2]) + u"(" + RandomMagnitude(random) + u")";
    };
    const Text s(1, u"+-"[random() % 2]);
    const Text d = s + u"(" + DecimalText(random() % 10) + u")";
    const Text p = u"+(" + RandomMagnitude(random) + u")";
    Text side;
    switch (round % 3) {
      case 0:  // a trial of the first phase
        side = u"+(+(" + number() + u"·" + number() + u")-" + number() + u")";
        break;
      case 1:  // a trial of the second phase
        side = u"+(+(" + s + u"(+(" + d + u"·" + p + u")+" + number() + u")·" + number() + u")-" +
               number() + u")";
        break;
      default:  // a digit settled
        side = u"+(" + number() + u"++(" + d + u"·" + p + u"))";
        break;
    }
    const long long places = random() % 12;
    WorkBudget budget(1'000'000'000);
    const Evaluation evaluation =
        EvaluateExpression(u"+(y)=" + side, u"A", places, false, false, true, &budget);

    WorkBudget referenceBudget(1'000'000'000);
    LoopReference reference(places, &referenceBudget);
    reference.Write(u"+(y)=");
    reference.Write(side + u"=");
    Text value = side;
    ASSERT_EQ(EvaluateGroups(value, reference), GroupEnd::kDone) << ToUtf8(side);
    reference.lines.back().pop_back();  // the last line without its "="

    ASSERT_EQ(evaluation.lines, reference.lines) << ToUtf8(side);
    EXPECT_EQ(evaluation.value, value) << ToUtf8(side);
    EXPECT_EQ(evaluation.count, reference.count) << ToUtf8(side);
    EXPECT_EQ(budget.Remaining(), referenceBudget.Remaining()) << ToUtf8(side);

    // Without its lines built it comes to the same value, count and charges.
    WorkBudget unwrittenBudget(1'000'000'000);
    const Evaluation unwritten =
        EvaluateExpression(u"+(y)=" + side, u"A", places, false, false, false, &unwrittenBudget);
    EXPECT_TRUE(unwritten.lines.empty());
    EXPECT_EQ(unwritten.value, value) << ToUtf8(side);
    EXPECT_EQ(unwritten.count, reference.count) << ToUtf8(side);
    EXPECT_EQ(unwrittenBudget.Remaining(), referenceBudget.Remaining()) << ToUtf8(side);
  }
}

}  // namespace
}  // namespace jelk
