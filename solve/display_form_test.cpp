/*
 * Checks the display form from single lines up to a whole panel. The first tests take one line at
 * a time, through both removals together and then through each alone, with empty and broken text
 * among the inputs. The rest hand BuildPanelLines whole lists and check which lines it rewrites,
 * merges, drops or leaves alone, and what it spends on the budget.
 */
#include "solve/display_form.h"

#include <gtest/gtest.h>

#include "testing/x_plus_three_example.h"

namespace jelk {
namespace {

TEST(DisplayForm, EveryRowOfTheDisplayTable) {
  // A minus is kept, and so are the parentheses round a sum that is multiplied, divides or follows
  // a minus: (x+3)·2 without them would read x+3·2, another value.
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"+(+(x)++(3))=+(5)", u"x+3=5"},
      {u"+(-(x)++(3))=+(5)", u"-x+3=5"},
      {u"+(x)=+(+(5)-+++(3))", u"x=5-3"},
      {u"+(x)=-(+(5)-+(3))", u"x=-(5-3)"},
      {u"+(+(+(x)++(3))·+(2))=+(10)", u"(x+3)·2=10"},
      {u"-(+(x)++(3))=+(5)", u"-(x+3)=5"},
      {u"+(x)=+(+(10):+(+(2)++(3)))", u"x=10:(2+3)"},
      {u"+(x)=+(2.000)", u"x=2.000"},
      {u"+(3)", u"3"},
      {u"-(5)", u"-5"},
      {u"+(+(x)++(3))", u"x+3"},
  };
  for (const auto& [line, shown] : cases) {
    EXPECT_EQ(DisplayForm(line), shown) << ToUtf8(line);
  }
}

TEST(DisplayForm, TheTwoRemovalsSeparately) {
  EXPECT_EQ(DropOptionalPlus(u"+(x)=+(+(5)-+++(3))"), u"(x)=((5)-(3))");
  EXPECT_EQ(DropOptionalPlus(u"+++(x)=+(+(5)-+++(3))"), u"(x)=((5)-(3))");
  EXPECT_EQ(DropOptionalPlus(u"+(+(12.5)·-(3))"), u"((12.5)·-(3))");
  EXPECT_EQ(DropOptionalParentheses(u"(x)=((5)-(3))"), u"x=5-3");
  EXPECT_EQ(DropOptionalPlus(u""), u"");
  // The removal itself empties a lone "+"; BuildPanelLines still keeps such a line, as
  // LinesThatAreNeverRewritten checks.
  EXPECT_EQ(DropOptionalPlus(u"+"), u"");
  EXPECT_EQ(DropOptionalParentheses(u""), u"");
  EXPECT_EQ(DropOptionalParentheses(u"("), u"");
  EXPECT_EQ(DropOptionalParentheses(u")"), u")");
  // At one position the body characters are tried in their order, so a
  // second ")" goes only after a character later in that order.
  EXPECT_EQ(DropOptionalParentheses(u"(x)=(1)2)5)"), u"x=125");
  EXPECT_EQ(DropOptionalParentheses(u"(x)=(2)1)5)"), u"x=21)5");
  EXPECT_EQ(DropOptionalParentheses(u"x=(A)(9)(.)"), u"x=A9).");
}

TEST(BuildPanelLines, TheWorkedSolutionOfXPlusThree) {
  const std::vector<Text> raw = XPlusThreeRawLines();
  const std::vector<Text> shown = XPlusThreePanelLines();
  EXPECT_EQ(BuildPanelLines(raw, false), shown);
  EXPECT_EQ(BuildPanelLines(raw, true), raw);
}

TEST(BuildPanelLines, EveryCharacterReadIsSpentOnTheBudget) {
  const std::vector<Text> raw = XPlusThreeRawLines();
  std::uint64_t characters = 0;
  for (const Text& line : raw) characters += line.size();
  WorkBudget enough(characters);
  EXPECT_EQ(BuildPanelLines(raw, false, &enough), XPlusThreePanelLines());
  // Nothing is left over, so the cost is exactly the raw characters, and one less has to throw.
  EXPECT_EQ(enough.Remaining(), 0u);
  WorkBudget tooLittle(characters - 1);
  EXPECT_THROW(BuildPanelLines(raw, false, &tooLittle), WorkBudgetExceeded);
  // With the signs kept nothing is spent, so even an empty budget is enough.
  WorkBudget none(0);
  EXPECT_EQ(BuildPanelLines(raw, true, &none), raw);
}

TEST(BuildPanelLines, LinesThatAreNeverRewritten) {
  // The two equal sentences are not neighbours, so both stay.
  const std::vector<Text> raw = {u"Mengde kest: 2", u"", u"Ingen utfall.", u"+", u"=", u"-",
                                 u"Ingen utfall."};
  EXPECT_EQ(BuildPanelLines(raw, false), raw);
}

TEST(BuildPanelLines, RepeatsAndLinesWithOneCharacterMore) {
  // Only neighbours merge; the line that moves up after a drop is not compared
  // with the line after it.
  const std::vector<Text> raw = {u"a", u"a", u"a", u"b", u"a", u"ab=", u"ab", u"ab"};
  // The first three a become one, but the a after b stays; ab= goes because it is ab with one
  // character more.
  EXPECT_EQ(BuildPanelLines(raw, false), (std::vector<Text>{u"a", u"b", u"a", u"ab"}));
  const std::vector<Text> chain = {u"abc", u"ab", u"a"};
  // abc goes because of ab; ab then stays, although it is a with one character more.
  EXPECT_EQ(BuildPanelLines(chain, false), (std::vector<Text>{u"ab", u"a"}));
}

}  // namespace
}  // namespace jelk
