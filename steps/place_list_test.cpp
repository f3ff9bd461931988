/*
 * Checks the two forms of an operand pair's digits against each other: the place list written as
 * text and the rows built directly from the digits. Literal lists pin down the text first; that
 * text, read back through ReadPlaceRows, then serves as the reference for OperandRows, in cells,
 * derived values and budget spent.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "steps/operation_steps.h"
#include "testing/text_forms.h"

namespace jelk {
namespace {

// Row numbers run on from the first operand into the second, and all place cells precede all digit
// cells. A point takes no row but sets the exponents: +0.05 gives 0, 0, 5 at 0, -1, -2, its
// leading zero included, so the 3 of +3 is row 4.
TEST(BuildPlaceList, RowsOfBothOperands) {
  const struct {
    const char16_t* first;
    const char16_t* second;
    const char16_t* list;
  } cases[] = {
      {u"+12", u"+3", u"#1,1¤A/1#2,1¤A/0#3,1¤A/0#1,2¤1#2,2¤2#3,2¤3#"},
      {u"+0.05", u"+3", u"#1,1¤A/0#2,1¤A/-1#3,1¤A/-2#4,1¤A/0#1,2¤0#2,2¤0#3,2¤5#4,2¤3#"},
      {u"+5", u"+3", u"#1,1¤A/0#2,1¤A/0#1,2¤5#2,2¤3#"},
      {u"+12.5", u"+0.7",
       u"#1,1¤A/1#2,1¤A/0#3,1¤A/-1#4,1¤A/0#5,1¤A/-1#1,2¤1#2,2¤2#3,2¤5#4,2¤0#5,2¤7#"},
      // Exponents of ten to eighteen are written as digit symbols, others in decimal.
      {u"+12345678901234567890", u"+0.00000000001",
       u"#1,1¤A/19#2,1¤A/K#3,1¤A/H#4,1¤A/G#5,1¤A/F#6,1¤A/E#7,1¤A/D#8,1¤A/C#9,1¤A/B#10,1¤A/A#"
       u"11,1¤A/9#12,1¤A/8#13,1¤A/7#14,1¤A/6#15,1¤A/5#16,1¤A/4#17,1¤A/3#18,1¤A/2#19,1¤A/1#"
       u"20,1¤A/0#21,1¤A/0#22,1¤A/-1#23,1¤A/-2#24,1¤A/-3#25,1¤A/-4#26,1¤A/-5#27,1¤A/-6#"
       u"28,1¤A/-7#29,1¤A/-8#30,1¤A/-9#31,1¤A/-A#32,1¤A/-B#"
       u"1,2¤1#2,2¤2#3,2¤3#4,2¤4#5,2¤5#6,2¤6#7,2¤7#8,2¤8#9,2¤9#10,2¤0#11,2¤1#12,2¤2#13,2¤3#"
       u"14,2¤4#15,2¤5#16,2¤6#17,2¤7#18,2¤8#19,2¤9#20,2¤0#21,2¤0#22,2¤0#23,2¤0#24,2¤0#25,2¤0#"
       u"26,2¤0#27,2¤0#28,2¤0#29,2¤0#30,2¤0#31,2¤0#32,2¤1#"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(BuildPlaceList(c.first, c.second, u"A")), ToUtf8(c.list))
        << ToUtf8(c.first) << " and " << ToUtf8(c.second);
  }
}

TEST(BuildPlaceList, SignsAreNoRows) {
  EXPECT_EQ(BuildPlaceList(u"-7", u"7", u"A"), u"#1,1¤A/0#2,1¤A/0#1,2¤7#2,2¤7#");
}

// The steps take the rows directly; they are the rows of the place list and
// cost the budget what reading the list did.
TEST(OperandRows, TheRowsOfThePlaceList) {
  for (const auto& [first, second] : {std::pair<Text, Text>{u"+12.5", u"+0.7"},
                                      {u"+12345678901234567890", u"+0.00000000001"},
                                      {u"-7", u"7"}}) {
    WorkBudget direct(1'000'000);
    WorkBudget read(1'000'000);
    const std::vector<PlaceRow> rows = OperandRows(first, second, u"A", &direct);
    const std::vector<PlaceRow> listed = ReadPlaceRows(BuildPlaceList(first, second, u"A"), &read);
    // Stops the test on a length mismatch, since the loop indexes both vectors by the size of the
    // first.
    ASSERT_EQ(rows.size(), listed.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].place, listed[k].place);
      EXPECT_EQ(rows[k].digit, listed[k].digit);
      EXPECT_EQ(rows[k].exponent, listed[k].exponent);
      EXPECT_EQ(rows[k].value, listed[k].value);
    }
    // Equal budgets at the start make equal remainders mean equal cost. For -7 and 7 OperandRows
    // spends 29: two place cells of 8, two digit cells of 6 and the closing "#".
    EXPECT_EQ(direct.Remaining(), read.Remaining()) << ToUtf8(first);
  }
}

}  // namespace
}  // namespace jelk
