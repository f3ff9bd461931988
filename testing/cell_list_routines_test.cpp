/*
 * Checks the cell list routines on small literal lists, each call standing alone. The cases centre
 * on keys and values that contain one another, absent entries, empty lists, and lines inserted
 * before the first or after the last one.
 */
#include "testing/cell_list_routines.h"

#include <gtest/gtest.h>

#include "testing/cell_list.h"

namespace jelk {
namespace {

TEST(CellList, ValueAtReadsWholeKeys) {
  EXPECT_EQ(ValueAt(u"#1,1¤2#2,1¤5#", u"[2,1]"), u"5");
  EXPECT_EQ(ValueAt(u"#1,1¤2#2,1¤5#", u"[3,1]"), u"");
  EXPECT_EQ(ValueAt(u"", u"[1,1]"), u"");
  // The key 11,1 contains 1,1, but the # in front of the needle rules it out, so the second cell
  // answers.
  EXPECT_EQ(ValueAt(u"#11,1¤7#1,1¤3#", u"[1,1]"), u"3");
  EXPECT_EQ(ValueAt(u"#1,1¤#2,1¤5#", u"[1,1]"), u"");
}

TEST(CellList, FindKeyOfValueMatchesWholeValuesOnly) {
  EXPECT_EQ(FindKeyOfValue(u"#1,1¤12#2,1¤2#", u"2"), u"[2,1]");
  EXPECT_EQ(FindKeyOfValue(u"#1,1¤12#2,1¤2#", u"9"), u"[]");
  EXPECT_EQ(FindKeyOfValue(u"#1,1¤21#1,2¤2#", u"2"), u"[1,2]");
  EXPECT_EQ(FindKeyOfValue(u"", u"2"), u"[]");
}

TEST(CellList, Keys) {
  EXPECT_EQ(NextColumnKey(u"[3,12]"), u"[3,13]");
  EXPECT_EQ(KeyRow(u"[14,2]"), u"14");
}

TEST(CellList, LastRowAndColumn) {
  EXPECT_EQ(LastRow(u"#1,1¤2#2,1¤5#1,2¤4#2,2¤9#"), u"2");
  EXPECT_EQ(LastColumn(u"#1,1¤2#2,1¤5#1,2¤4#2,2¤9#"), u"2");
  // A last cell with an empty value still counts, and rows may be missing before it: its key alone
  // gives 12 and 3.
  EXPECT_EQ(LastRow(u"#1,1¤2#12,3¤#"), u"12");
  EXPECT_EQ(LastColumn(u"#1,1¤2#12,3¤#"), u"3");
  EXPECT_EQ(LastRow(u""), u"0");
  EXPECT_EQ(LastColumn(u""), u"0");
}

TEST(CellList, DeleteRowMovesLaterRowsUp) {
  EXPECT_EQ(DeleteRow(u"#1,1¤a#2,1¤b#3,1¤c#1,2¤d#2,2¤e#3,2¤f#", u"2"),
            u"#1,1¤a#2,1¤c#1,2¤d#2,2¤f#");
  // Deleting the sole row leaves the empty text, not a lone #.
  EXPECT_EQ(DeleteRow(u"#1,1¤a#", u"1"), u"");
}

TEST(CellList, InsertRowAndColumnGiveCompleteColumnMajorLists) {
  // The new row 2 shows up once in each column, because the list runs down one column before it
  // starts the next.
  EXPECT_EQ(InsertRow(u"#1,1¤a#1,2¤b#", u"2"), u"#1,1¤a#2,1¤#1,2¤b#2,2¤#");
  EXPECT_EQ(InsertRow(u"#1,1¤a#1,2¤b#", u"1"), u"#1,1¤#2,1¤a#1,2¤#2,2¤b#");
  EXPECT_EQ(InsertColumn(u"#1,1¤a#2,1¤b#", u"2"), u"#1,1¤a#2,1¤b#1,2¤#2,2¤#");
  EXPECT_EQ(InsertColumn(u"#1,1¤a#2,1¤b#", u"1"), u"#1,1¤#2,1¤#1,2¤a#2,2¤b#");
  // The index has no effect on an empty list, even when it is 0 or past the end.
  for (const Text n : {u"1", u"5", u"0"}) {
    EXPECT_EQ(InsertRow(u"", n), u"#1,1¤#");
    EXPECT_EQ(InsertColumn(u"", n), u"#1,1¤#");
  }
}

TEST(CellList, PrependToValue) {
  EXPECT_EQ(PrependToValue(u"#1,1¤#2,1¤5#", u"[1,1]", u"x"), u"#1,1¤x#2,1¤5#");
  EXPECT_EQ(PrependToValue(u"#1,1¤#2,1¤5#", u"[2,1]", u"x"), u"#1,1¤#2,1¤x5#");
}

TEST(CellList, ReverseText) { EXPECT_EQ(ReverseText(u"a·b"), u"b·a"); }

}  // namespace
}  // namespace jelk
