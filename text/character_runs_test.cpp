/*
 * Puts each case through the listing and the counting functions, for a set and for the characters
 * outside it, and holds both to the same expected lists.
 */
#include "text/character_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/run_texts.h"

namespace jelk {
namespace {

// Taken alternately, the two lists give the text back: "12", "+", "3.5", "=x" for "12+3.5=x".
struct RunCase {
  const char16_t* set;
  const char16_t* text;
  std::vector<Text> runs_of;
  std::vector<Text> runs_outside;
};

TEST(CharacterRuns, ListsAndCountsAgree) {
  const RunCase cases[] = {
      {u"0123456789.", u"12+3.5=x", {u"12", u"3.5"}, {u"+", u"=x"}},
      {u"0123456789.", u"x=y", {}, {u"x=y"}},
      {u"+", u"1+2++3", {u"+", u"++"}, {u"1", u"2", u"3"}},
      {u"=", u"(x+1)=(2)", {u"="}, {u"(x+1)", u"(2)"}},
      {u"=", u"x+1=", {u"="}, {u"x+1"}},
      {u"+-", u"+a--b+", {u"+", u"--", u"+"}, {u"a", u"b"}},
      {u"+-", u"", {}, {}},
      {u"", u"ab", {}, {u"ab"}},
      {u"·", u"2·3", {u"·"}, {u"2", u"3"}},
  };
  for (const RunCase& c : cases) {
    // The cases share the expectations below, so a failure has to name its text.
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(RunsOf(c.set, c.text), c.runs_of);
    EXPECT_EQ(RunsOutside(c.set, c.text), c.runs_outside);
    EXPECT_EQ(CountRunsOf(c.set, c.text), c.runs_of.size());
    EXPECT_EQ(CountRunsOutside(c.set, c.text), c.runs_outside.size());
  }
}

}  // namespace
}  // namespace jelk
