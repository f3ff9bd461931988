#include "division/expression_evaluation.h"

#include <gtest/gtest.h>

#include "testing/text_forms.h"

namespace jelk {
namespace {

// Evaluates with base "A", final places "3" and the given places and flags.
Text Evaluate(const char16_t* equation, const char16_t* places, const char16_t* showPlace = u"0",
              const char16_t* showTally = u"0") {
  return EvaluateExpressionText(equation, u"A", places, u"3", showPlace, showTally);
}

TEST(EvaluateExpression, WorkedExamplesWithoutShownSteps) {
  struct Case {
    const char16_t* equation;
    const char16_t* places;
    const char16_t* result;
  };
  const Case cases[] = {
      {u"+(y)=+(+(+(10)·+(5))-+(12))", u"3",
       u"+(38.000) +(y)=#+(+(+(10)·+(5))-+(12))=#+(++(50.000)-+(12))=#+(+(50.000)-+(12))=#"
       u"++(38.000)=#+(38.000)# 4"},
      {u"+(y)=+(5)", u"3", u"+(5) +(y)=#+(5)# 0"},
      {u"+(y)=+(+(+(1)·+(5))-+(12))", u"3",
       u"-(7.000) +(y)=#+(+(+(1)·+(5))-+(12))=#+(++(5.000)-+(12))=#+(+(5.000)-+(12))=#"
       u"+-(7.000)=#-(7.000)# 4"},
      {u"+(y)=+(+(+(0.5)·+(3))-+(1))", u"0",
       u"+(0) +(y)=#+(+(+(0.5)·+(3))-+(1))=#+(++(1)-+(1))=#+(+(1)-+(1))=#++(0)=#+(0)# 4"},
      // The steps' leading zeros go: 100 − 92.5 is +007.5, 100 − 99 is +001.
      {u"+(z)=+(+(100)-+(92.5))", u"1", u"+(7.5) +(z)=#+(+(100)-+(92.5))=#++(7.5)=#+(7.5)# 2"},
      {u"+(z)=+(+(100)-+(99))", u"0", u"+(1) +(z)=#+(+(100)-+(99))=#++(1)=#+(1)# 2"},
      // A value is cut to the places, not rounded, then filled up.
      {u"+(z)=+(+(0.125)·+(3))", u"2", u"+(0.37) +(z)=#+(+(0.125)·+(3))=#++(0.37)=#+(0.37)# 2"},
      {u"+(z)=-(+(2)·+(3))", u"1", u"-(6.0) +(z)=#-(+(2)·+(3))=#-+(6.0)=#-(6.0)# 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.equation, c.places), c.result) << ToUtf8(c.equation);
  }
}

TEST(EvaluateExpression, ThreeOperandsReduceOneOperationAtATime) {
  EXPECT_EQ(Evaluate(u"+(y)=+(+(2)++(3)++(4))", u"3"),
            u"+(9.000) +(y)=#+(+(2)++(3)++(4))=#+(+(5)++(4))=#++(9.000)=#+(9.000)# 3");
}

TEST(EvaluateExpression, ShownOperationAndValueLines) {
  const Text result = Evaluate(u"+(y)=+(+(+(1)·+(5))-+(12))", u"3", u"1");
  // The opening lines, then an empty line and the operation as taken.
  EXPECT_EQ(result.rfind(u"-(7.000) +(y)=#+(+(+(1)·+(5))-+(12))=##+(+(1)·+(5))=#", 0), 0u);
  // The product's value stands on its own line followed by an empty line.
  EXPECT_NE(result.find(u"#+5.000##"), Text::npos);
  // A subtraction that normalisation turns around is restated.
  EXPECT_NE(result.find(u"##+(+(5.000)-+(12))=#-(+(12)-+(5.000))=#"), Text::npos);
  // The last value, then the reduction and sign lines; the last loses its "=".
  EXPECT_NE(result.find(u"#-7.000##+-(7.000)=#-(7.000)# 4"), Text::npos);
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
  EXPECT_THROW(
      EvaluateExpressionText(u"+(y)=+(+(+(10)·+(5))-+(12))", u"A", u"3", u"3", u"0", u"0", &budget),
      WorkBudgetExceeded);
}

}  // namespace
}  // namespace jelk
