/*
 * Checks pairing on the output of FindBrackets, so the expected numbers index brackets, not
 * characters.
 */
#include "text/bracket_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace jelk {
namespace {

TEST(PairBrackets, EachBracketWithItsPartner) {
  const std::size_t none = kNoPartner;
  // In ")(()" the last ")" takes the nearest open bracket, index 2, which leaves index 1 without a
  // partner.
  const struct {
    const char16_t* text;
    std::vector<std::size_t> partner;
  } cases[] = {
      {u"(a)(b)", {1, 0, 3, 2}},
      {u"((a)(b))", {5, 2, 1, 4, 3, 0}},
      {u"+(+(x)++(3))=+(5)", {5, 2, 1, 4, 3, 0, 7, 6}},
      {u")(()", {none, none, 3, 2}},
      {u"((", {none, none}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PairBrackets(FindBrackets(u"()", c.text)), c.partner) << ToUtf8(c.text);
  }
}

}  // namespace
}  // namespace jelk
