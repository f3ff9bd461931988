#include "text/display_form.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(DisplayForm, EveryRowOfTheDisplayTable) {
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

}  // namespace
}  // namespace jelk
