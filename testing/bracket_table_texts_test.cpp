/*
 * Pins the bracket table text for chosen inputs, then walks the table layer by layer and compares
 * the groups with those that GroupReader finds. GroupsOf joins the table functions: it builds the
 * table once, and each turn reads a group and then drops it from the table. The last test needs
 * both readers to agree on order as well as on content.
 */
#include "testing/bracket_table_texts.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/bracket_table.h"
#include "text/groups.h"

namespace jelk {
namespace {

// Every group of layer L of t, from left to right, as a caller walks them.
std::vector<Text> GroupsOf(const Text& t, const Text& layer) {
  std::vector<Text> groups;
  Text table = BracketTable(u"()", t);
  // The final # keeps layer 1 from matching layer 10, and the leading 1 ties the match to column
  // 1, since positions stand after a 2.
  while (table.find(Text(u"1¤") + layer + u"#") != Text::npos) {
    groups.push_back(GroupAtLayer(t, table, layer));
    table = DropGroupAtLayer(table, layer);
  }
  return groups;
}

TEST(BracketTable, TableText) {
  // Positions count from 1: the outer pair stands at 1 and 8 on layer 1.
  EXPECT_EQ(BracketTable(u"()", u"((a)(b))"),
            u"#1,1¤1#2,1¤2#3,1¤2#4,1¤2#5,1¤2#6,1¤1#1,2¤1#2,2¤2#3,2¤4#4,2¤5#5,2¤7#6,2¤8#");
  EXPECT_EQ(BracketTable(u"()", u"x+1"), u"");
  EXPECT_EQ(DeepestLayer(u"()", u"x+1"), 0);
  // A close before its open puts both brackets on layer -1, while the deepest layer stays 0.
  EXPECT_EQ(BracketTable(u"()", u")("), u"#1,1¤-1#2,1¤-1#1,2¤1#2,2¤2#");
  EXPECT_EQ(DeepestLayer(u"()", u")("), 0);
  EXPECT_EQ(DeepestLayer(u"()", u"((a)(b))"), 2);
}

TEST(BracketTable, GroupsComeOutFromLeftToRight) {
  EXPECT_EQ(BracketTable(u"()", u"(a)(b)"), u"#1,1¤1#2,1¤1#3,1¤1#4,1¤1#1,2¤1#2,2¤3#3,2¤4#4,2¤6#");
  EXPECT_EQ(DeepestLayer(u"()", u"(a)(b)"), 1);
  EXPECT_EQ(GroupsOf(u"(a)(b)", u"1"), (std::vector<Text>{u"(a)", u"(b)"}));
  EXPECT_EQ(GroupsOf(u"((a)(b))", u"2"), (std::vector<Text>{u"(a)", u"(b)"}));
  EXPECT_EQ(GroupsOf(u"((a)(b))", u"1"), (std::vector<Text>{u"((a)(b))"}));
  EXPECT_EQ(GroupsOf(u"(x+(1+2))·((3+4))", u"1"), (std::vector<Text>{u"(x+(1+2))", u"((3+4))"}));
}

// The group reader hands out the groups of each layer in the order that the
// bracket table does.
TEST(BracketTable, GroupsOfALayerAsTheGroupReaderReadsThem) {
  for (const Text t : {u"(a)(b)", u"((a)(b))", u"(x+(1+2))·((3+4))", u"+(+(+(1)·+(2)):+(3))=+(4)",
                       u"((((x))))", u"(1)=((2)+(3·(4)))-(5)"}) {
    const GroupReader reader(t);
    for (long long layer = 1; layer <= reader.DeepestLayer(); ++layer) {
      std::vector<Text> read;
      for (const GroupReading& reading : reader.ReadDeepestFirst()) {
        const Group& group = reading.group;
        // Skipping the other layers keeps the reader's order within this one; the + 1 below takes
        // in the closing bracket.
        if (reading.layer == layer)
          read.push_back(t.substr(group.open, group.close - group.open + 1));
      }
      EXPECT_EQ(read, GroupsOf(t, DecimalText(layer))) << ToUtf8(t) << " layer " << layer;
    }
  }
}

}  // namespace
}  // namespace jelk
