#include "text/groups.h"

#include <gtest/gtest.h>

#include <vector>

namespace jelk {
namespace {

// A reading as the texts it stands for: the group with its sign, its layer,
// its children with theirs and the operations between them.
struct ReadingTexts {
  Text group;
  long long layer = 0;
  std::vector<Text> children;
  Text operations;

  bool operator==(const ReadingTexts&) const = default;
};

ReadingTexts TextsOf(TextView t, const GroupReading& reading) {
  ReadingTexts texts{Text(reading.group.Signed(t)), reading.layer, {}, {}};
  for (const Group& child : reading.children) texts.children.emplace_back(child.Signed(t));
  texts.operations.assign(reading.operations.begin(), reading.operations.end());
  return texts;
}

std::vector<ReadingTexts> DeepestFirst(TextView t) {
  std::vector<ReadingTexts> texts;
  for (const GroupReading& reading : GroupReader(t).ReadDeepestFirst()) {
    texts.push_back(TextsOf(t, reading));
  }
  return texts;
}

TEST(GroupReader, EveryGroupDeepestLayerFirst) {
  const struct {
    const char16_t* text;
    std::vector<ReadingTexts> readings;
  } cases[] = {
      {u"+(+(x)++(3))=+(5)",
       {{u"+(x)", 2, {}, u""},
        {u"+(3)", 2, {}, u""},
        {u"+(+(x)++(3))", 1, {u"+(x)", u"+(3)"}, u"+"},
        {u"+(5)", 1, {}, u""}}},
      // A group's own characters beside its children; an operation followed
      // by a sign, and a child without a sign.
      {u"(2·-(3)-4)", {{u"-(3)", 2, {}, u""}, {u"(2·-(3)-4)", 1, {u"-(3)"}, u""}}},
      {u"((1)·(2))",
       {{u"(1)", 2, {}, u""}, {u"(2)", 2, {}, u""}, {u"((1)·(2))", 1, {u"(1)", u"(2)"}, u"·"}}},
      // Grandchildren are no children.
      {u"-(+(+(1)·+(2)):+(3))",
       {{u"+(1)", 3, {}, u""},
        {u"+(2)", 3, {}, u""},
        {u"+(+(1)·+(2))", 2, {u"+(1)", u"+(2)"}, u"·"},
        {u"+(3)", 2, {}, u""},
        {u"-(+(+(1)·+(2)):+(3))", 1, {u"+(+(1)·+(2))", u"+(3)"}, u":"}}},
      {u"x+1", {}},
      // Brackets that pair with none are no groups.
      {u")(a)(", {}},
      {u"((a)", {{u"(a)", 2, {}, u""}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeepestFirst(c.text), c.readings) << ToUtf8(c.text);
  }
}

TEST(GroupReader, OneGroupByItsBracket) {
  const Text t = u"+(+(2)·+(3))=-(+(4)-+(5)++(6))";
  const GroupReader reader(t);
  EXPECT_EQ(reader.DeepestLayer(), 2);
  const GroupReading right = reader.Read(6);
  EXPECT_EQ(right.group.open, 14u);
  EXPECT_EQ(right.group.close, t.size() - 1);
  EXPECT_EQ(right.group.sign, u'-');
  EXPECT_EQ(right.group.Body(t), u"+(4)-+(5)++(6)");
  ASSERT_EQ(right.children.size(), 3u);
  EXPECT_EQ(right.children[1].Body(t), u"5");
  EXPECT_EQ(right.operations, (std::vector<char16_t>{u'-', u'+'}));
  EXPECT_TRUE(right.JoinedOnlyBy(u"+-"));
  EXPECT_FALSE(right.JoinedOnlyBy(u"+"));
  EXPECT_FALSE(reader.Read(0).JoinedOnlyBy(u"+-"));
  EXPECT_TRUE(reader.Read(0).JoinedOnlyBy(u"·"));
  // One child joins nothing.
  EXPECT_FALSE(GroupReader(u"+(+(x))").Read(0).JoinedOnlyBy(u"+-·"));
}

TEST(GroupReader, AGroupLeftOpenRunsToTheEnd) {
  const Text t = u"+(+(1)++(2)";
  const GroupReading reading = GroupReader(t).Read(0);
  EXPECT_EQ(reading.group.close, t.size());
  EXPECT_EQ(reading.children.size(), 2u);
  EXPECT_EQ(reading.group.Signed(t), t);
}

}  // namespace
}  // namespace jelk
