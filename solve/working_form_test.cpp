/*
 * Checks how an equation becomes the signed group notation and which results are refused. A table
 * compares the text after each phase and after the whole chain, while the edge cases look at
 * nesting, signs and the "=". Removal of doubled parentheses is also compared with a slow second
 * implementation that rescans the text after each removal. The last tests take finished working
 * forms through the refusal lookup and the grammar reader.
 */
#include "solve/working_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/every_text.h"

namespace jelk {
namespace {

// An equation and the text after each phase of the working form.
struct PhaseCase {
  const char16_t* equation;
  const char16_t* sides;
  const char16_t* numbers;
  // The text once doubled pairs are gone, so a lone number keeps one pair: "((5))" becomes "(5)".
  const char16_t* doubled;
  const char16_t* workingForm;
};

TEST(BuildWorkingForm, EachPhaseOfTheWorkedExamples) {
  const PhaseCase cases[] = {
      {u"x+3=5", u"(x+3)=(5)", u"((x)+(3))=((5))", u"((x)+(3))=(5)", u"+(+(x)++(3))=+(5)"},
      {u"-x+3=5", u"(-x+3)=(5)", u"(-(x)+(3))=((5))", u"(-(x)+(3))=(5)", u"+(-(x)++(3))=+(5)"},
      {u"2·x=8", u"(2·x)=(8)", u"((2)·(x))=((8))", u"((2)·(x))=(8)", u"+(+(2)·+(x))=+(8)"},
      {u"x=5", u"(x)=(5)", u"((x))=((5))", u"(x)=(5)", u"+(x)=+(5)"},
      {u"-x=5", u"(-x)=(5)", u"(-(x))=((5))", u"-(x)=(5)", u"-(x)=+(5)"},
      {u"3-(x+1)=5", u"(3-(x+1))=(5)", u"((3)-((x)+(1)))=((5))", u"((3)-((x)+(1)))=(5)",
       u"+(+(3)-+(+(x)++(1)))=+(5)"},
      {u"(x+3)·2=10", u"((x+3)·2)=(10)", u"(((x)+(3))·(2))=((10))", u"(((x)+(3))·(2))=(10)",
       u"+(+(+(x)++(3))·+(2))=+(10)"},
      {u"-(x+3)=5", u"(-(x+3))=(5)", u"(-((x)+(3)))=((5))", u"-((x)+(3))=(5)",
       u"-(+(x)++(3))=+(5)"},
      {u"x=-(2+3)", u"(x)=(-(2+3))", u"((x))=(-((2)+(3)))", u"(x)=-((2)+(3))",
       u"+(x)=-(+(2)++(3))"},
      {u"12.5+x=-3", u"(12.5+x)=(-3)", u"((12.5)+(x))=(-(3))", u"((12.5)+(x))=-(3)",
       u"+(+(12.5)++(x))=-(3)"},
      {u"x:2=3", u"(x:2)=(3)", u"((x):(2))=((3))", u"((x):(2))=(3)", u"+(+(x):+(2))=+(3)"},
      // Outside the grammar: an empty side, and a number beside a parenthesis.
      {u"x+1=", u"(x+1)=()", u"((x)+(1))=()", u"((x)+(1))=()", u"+(+(x)++(1))=+()"},
      {u"2(x+1)=4", u"(2(x+1))=(4)", u"((2)((x)+(1)))=((4))", u"((2)((x)+(1)))=(4)",
       u"+(+(2)(+(x)++(1)))=+(4)"},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation));
    EXPECT_EQ(WrapSides(c.equation), c.sides);
    // Each phase gets the expected text of the phase before, not its actual output, so one broken
    // phase does not fail the later ones.
    EXPECT_EQ(WrapNumbers(c.sides), c.numbers);
    EXPECT_EQ(RemoveDoubledParentheses(c.numbers), c.doubled);
    // In "((x)+(3))" the "+" after ")" is an operation, so the group of 3 gets its own sign and
    // "++(3)" results.
    EXPECT_EQ(InsertSigns(c.doubled), c.workingForm);
    EXPECT_EQ(BuildWorkingForm(c.equation), c.workingForm);
  }
}

TEST(BuildWorkingForm, EdgeCases) {
  // A whole side in parentheses is the same as the side itself.
  EXPECT_EQ(BuildWorkingForm(u"(x+3)=5"), BuildWorkingForm(u"x+3=5"));
  // Wrapping turns the left side into "((((x))))", from which three pairs must go.
  EXPECT_EQ(BuildWorkingForm(u"((x))=(5)"), u"+(x)=+(5)");
  EXPECT_EQ(BuildWorkingForm(u"-(x+3)=5"), u"-(+(x)++(3))=+(5)");
  EXPECT_EQ(BuildWorkingForm(u"x=12.5"), u"+(x)=+(12.5)");
  // The "-" follows "·", not ")", so it already is the sign of the group of 3 and no "+" is added.
  EXPECT_EQ(BuildWorkingForm(u"2·-3=x"), u"+(+(2)·-(3))=+(x)");
  EXPECT_EQ(RemoveDoubledParentheses(u"(-((x)+(3)))=((5))"), u"-((x)+(3))=(5)");
  EXPECT_EQ(RemoveDoubledParentheses(u"(((x)+(3)))=((3))"), u"((x)+(3))=(3)");
  // A pair around the "=" stays; pairs nested several deep go one by one.
  EXPECT_EQ(RemoveDoubledParentheses(u"((x)=(5))"), u"((x)=(5))");
  EXPECT_EQ(RemoveDoubledParentheses(u"((((x)+(1))))=(5)"), u"((x)+(1))=(5)");
}

// Removing doubled parentheses as the rule reads: each pass numbers the
// parentheses again and removes the first doubled pair it finds.
Text RemoveDoubledParenthesesPassByPass(Text text) {
  while (true) {
    // Rebuilt on each pass, because erasing a pair shifts the positions after it.
    std::vector<std::size_t> p;  // 1-based positions of the parentheses
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] == u'(' || text[k] == u')') p.push_back(k + 1);
    }
    const std::size_t equals = text.find(u'=') == Text::npos ? 0 : text.find(u'=') + 1;
    // Takes a 1-based parenthesis number; one subtraction indexes p, the other turns the stored
    // position into a text index.
    const auto at = [&](std::size_t i) { return text[p[i - 1] - 1]; };
    // Whether parenthesis i is closed by j: the depth must first return to zero exactly at j.
    const auto closes = [&](std::size_t i, std::size_t j) {
      long long depth = 0;
      for (std::size_t k = i; k <= j; ++k) {
        depth += at(k) == u'(' ? 1 : -1;
        if (depth == 0) return k == j;
        if (depth < 0) return false;
      }
      return false;
    };
    const std::size_t n = p.size();
    bool removed = false;
    // Comparing i + 1 with n avoids n - 1, which would wrap around when the text has no
    // parentheses.
    for (std::size_t i = 1; i + 1 <= n && !removed; ++i) {
      for (std::size_t j = i + 2; j + 1 <= n && !removed; ++j) {
        if (at(i) != u'(' || at(i + 1) != u'(' || at(j) != u')' || at(j + 1) != u')') continue;
        // One character, such as a sign, may stand between the opening pair, but none between the
        // closing pair: "(-((x)+(3)))" becomes "-((x)+(3))".
        if (p[i] > p[i - 1] + 2 || p[j] != p[j - 1] + 1 || !closes(i + 1, j)) continue;
        // In "((x=x))" the "=" lies inside the inner pair, so both pairs stay.
        if (equals != 0 && p[i - 1] <= equals && p[j - 1] >= equals) continue;
        // The later parenthesis goes first, so that the position of the earlier one still holds.
        text.erase(p[j] - 1, 1);
        text.erase(p[i - 1] - 1, 1);
        removed = true;
      }
    }
    if (!removed) return text;
  }
}

TEST(RemoveDoubledParentheses, AgreesWithThePassByPassRuleOnEveryShortText) {
  for (const Text& text : EveryText(u"()-x=", 8)) {
    ASSERT_EQ(RemoveDoubledParentheses(text), RemoveDoubledParenthesesPassByPass(text))
        << ToUtf8(text);
  }
}

TEST(FindWorkingFormRefusal, GroupsWithoutBodyOrOperation) {
  const Text emptySide = u"I denne utgaven av jelkforskriften kan ikke et halvjelk være tomt.";
  const Text missingOperation =
      u"I denne utgaven av jelkforskriften skal det stå en gjerning mellom tall og parentes.";
  const Text strayOperation =
      u"I denne utgaven av jelkforskriften skal hver gjerning stå mellom to kest eller parenteser.";
  // An empty text stands for no refusal, so those rows expect a readable working form.
  const std::pair<const char16_t*, Text> cases[] = {
      {u"x+1=", emptySide},
      {u"=x+1", emptySide},
      {u"2(x+1)=4", missingOperation},
      {u"x(2+1)=5", missingOperation},
      {u"x=(2+1)5", missingOperation},
      {u"+·x=2", strayOperation},
      {u"x=+·2", strayOperation},
      {u"x=-:(2+1)", strayOperation},
      {u"x+3=5", Text()},
      {u"(x+3)·2=10", Text()},
      {u"x=2·-3", Text()},
      {u"-x:2.5=1\\3", Text()},
      {u"x=-(2+3)", Text()},
  };
  for (const auto& [equation, message] : cases) {
    EXPECT_EQ(RefusalText(FindWorkingFormRefusal(BuildWorkingForm(equation))), message)
        << ToUtf8(equation);
  }
}

TEST(IsWellFormedWorkingForm, ReadsTheGrammar) {
  for (const char16_t* good : {u"+(x)=+(5)", u"+(+(x)++(3))=-(5)", u"-(+(2)·-(x))=+(+(1)-+(2))"}) {
    EXPECT_TRUE(IsWellFormedWorkingForm(good)) << ToUtf8(good);
  }
  // Among these, "+(x)=" runs out of text where a group is due, and "+(x)=+(5)+" has text left
  // after the second side.
  for (const char16_t* bad : {u"", u"+(x)", u"+(x)=", u"+(x)=+(5)+", u"+(+·(x))=+(5)", u"(x)=+(5)",
                              u"+(x)=+(5))", u"+(x+(3))=+(5)", u"+(x)=+(5)=+(1)"}) {
    EXPECT_FALSE(IsWellFormedWorkingForm(bad)) << ToUtf8(bad);
  }
}

}  // namespace
}  // namespace jelk
