#include "text/display_form.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <utility>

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

// The two removals written out literally, a character at a time on 1-based
// positions, each removal an erase: slow, and plainly the rules as they are
// stated, for the scans to be compared with.
class Literal {
 public:
  explicit Literal(Text text) : t_(std::move(text)) {}

  Text DropOptionalPlus() {
    if (!t_.empty()) {
      for (const std::ptrdiff_t first : {3, 2, 1}) {
        if (At(first) == u'+') Remove(first);
      }
    }
    std::ptrdiff_t i = 0;
    do {
      ++i;
      for (std::size_t round = 0; round < kBody.size(); ++round) {
        for (int twice = 0; twice < 2; ++twice) {
          if (i >= 3 && At(i) == u'(' && At(i - 2) == u'+' && At(i - 3) == u'(') Remove(--i);
        }
        if (i >= 3 && At(i) == u'(' && At(i - 1) == u'+' && At(i - 2) == u'(') Remove(--i);
      }
      for (const char16_t c : kSigns) {
        if (i >= 3 && At(i) == c && c == u'+' && IsOneOf(At(i - 2), kSigns)) Remove(i--);
        if (i >= 2 && At(i) == c && c == u'+' && IsOneOf(At(i - 1), kSigns)) Remove(i--);
      }
    } while (i < Length());
    return t_;
  }

  Text DropOptionalParentheses() {
    if (!t_.empty()) {
      if (At(First(u'=') - 1) == u')' && At(First(u'(') - 1) != u'-') Remove(First(u'=') - 1);
      if (First(u'(') > 0 && At(First(u'(') - 1) != u'-') Remove(First(u'('));
      const std::ptrdiff_t afterEquals = First(u'=') > 0 ? First(u'=') + 1 : 1;
      if (At(Length()) == u')' && At(afterEquals) == u'(') Remove(Length());
      if (First(u'=') > 0 && At(First(u'=') + 1) == u'(') Remove(First(u'=') + 1);
    }
    for (std::ptrdiff_t i = 1;; ++i) {
      for (const char16_t c : kBody) {
        if (At(i) == c && At(i - 1) == u'(') Remove(i - 1);
      }
      if (i >= Length()) break;
    }
    for (std::ptrdiff_t i = 1;; ++i) {
      for (const char16_t c : kBody) {
        if (At(i) == c && At(i + 1) == u')') Remove(1 + i++);
      }
      if (i >= Length()) break;
    }
    return t_;
  }

 private:
  static constexpr TextView kBody = u"0123456789ABCDEFGHK.mnopqxyzI";
  static constexpr TextView kSigns = u"+-·:/\\=><";

  std::ptrdiff_t Length() const { return static_cast<std::ptrdiff_t>(t_.size()); }
  char16_t At(std::ptrdiff_t position) const { return CharAt(t_, position); }
  std::ptrdiff_t First(char16_t c) const {
    const std::size_t found = t_.find(c);
    return found == Text::npos ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
  }
  void Remove(std::ptrdiff_t position) { t_.erase(static_cast<std::size_t>(position - 1), 1); }

  Text t_;
};

// Texts of every length from the characters the rules look at, and pieces of
// working-form lines: both removals give what the rules stated literally give.
TEST(DisplayForm, TheRemovalsAreTheRulesAsStated) {
  std::mt19937 random(5);
  const TextView pieces[] = {u"(",  u")",   u"+",  u"-",   u"·",   u":",    u"/",   u"\\",
                             u"=",  u">",   u"<",  u"0",   u"7",   u"A",    u".",   u"x",
                             u"I",  u"m",   u"a",  u"w",   u"+(",  u"-(",   u"++(", u"+(+(",
                             u"))", u"(+(", u"12", u"(3)", u"(A)", u"=+(0)", u"(+(+(+(", u"((", u"+(("};
  for (int round = 0; round < 100000; ++round) {
    Text line;
    for (std::size_t k = random() % 24; k > 0; --k) line += pieces[random() % std::size(pieces)];
    ASSERT_EQ(DropOptionalPlus(line), Literal(line).DropOptionalPlus()) << ToUtf8(line);
    ASSERT_EQ(DropOptionalParentheses(line), Literal(line).DropOptionalParentheses())
        << ToUtf8(line);
  }
}

// The display form of line worked on its skeleton; empty when it has none.
std::string ShownBySkeleton(TextView line) {
  NumberSkeleton skeleton;
  if (!skeleton.Build(line)) return {};
  std::string out = "kept";
  EXPECT_TRUE(skeleton.AppendFilled(out, ToUtf8(DisplayForm(Text(skeleton.Skeleton())))));
  return out.substr(4);
}

TEST(NumberSkeleton, StandsForTheNumbersInBrackets) {
  NumberSkeleton skeleton;
  ASSERT_TRUE(skeleton.Build(u"+(+(+(0.100)++(12))·+(7))-+(1)="));
  EXPECT_EQ(skeleton.Skeleton(), u"+(+(+(00)++(00))·+(7))-+(1)=");
  EXPECT_EQ(ShownBySkeleton(u"+(+(+(+(+(1)·+(0.001))++(0.142))·+(7))-+(1))=+(0)"),
            "(((1·0.001)+0.142)·7)-1=0");
  for (const TextView line : {u"+(y)=", u"+(1)2", u"+(12)(3)", u"+(1)A", u"+(1.5).",
                              u"+(x)=Alle tall utenom -(2.000).", u"1+(2)", u"+(1+2)"}) {
    EXPECT_FALSE(skeleton.Build(line)) << ToUtf8(line);
  }
}

// Lines of brackets, signs, letters and numbers of every length, most of
// them standing alone in brackets: wherever a skeleton is made, its display
// form filled in must be the line's.
TEST(NumberSkeleton, TheDisplayFormCannotTellTheNumbers) {
  std::mt19937 random(27);
  const TextView pieces[] = {u"+(", u"-(", u"(",  u")",  u"+", u"-",  u"·", u":", u"=",   u"x",
                             u"y",  u"I",  u"()", u")(", u"<", u"\\", u"A", u"/", u"++(", u"+-("};
  const TextView digits = u"0123456789.";
  int made = 0;
  for (int round = 0; round < 40000; ++round) {
    Text line;
    for (std::size_t k = 1 + random() % 16; k > 0; --k) {
      if (random() % 3 == 0) {
        line += u"(";
        for (std::size_t run = 1 + random() % 12; run > 0; --run)
          line += digits[random() % digits.size()];
        line += u")";
      } else {
        line += pieces[random() % std::size(pieces)];
      }
    }
    const std::string shown = ShownBySkeleton(line);
    if (shown.empty()) continue;
    ++made;
    ASSERT_EQ(shown, ToUtf8(DisplayForm(line))) << ToUtf8(line);
  }
  EXPECT_GT(made, 5000);
}

}  // namespace
}  // namespace jelk
