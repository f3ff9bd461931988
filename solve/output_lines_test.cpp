#include "solve/output_lines.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(BuildOutputLines, TheBlocksInTheirOrder) {
  const std::vector<Text> rearrangement = {u"+(+(x)++(3))=+(5)", u"+(x)=+(+(5)-+(3))"};
  const std::vector<Text> calculation = {u"+(x)=", u"+(+(5)-+(3))=", u"++(2.000)=", u"+(2.000)"};
  const std::vector<Text> overview = {u"", u"Oppløsing:", u"Mengde ejom: 4"};
  const std::vector<Text> expected = {
      u"Jelk:",
      u"+(+(x)++(3))=+(5)",
      u"Utfall:",
      u"+(x)=+(2.000)",
      u"",
      u"Skaping:",
      u"+(+(x)++(3))=+(5)",
      u"+(x)=+(+(5)-+(3))",
      u"",
      u"Regning:",
      u"+(x)=",
      u"+(+(5)-+(3))=",
      u"++(2.000)=",
      u"+(2.000)",
      u"",
      u"Utfall:",
      u"+(x)=+(2.000)",
  };
  EXPECT_EQ(BuildOutputLines(u"+(+(x)++(3))=+(5)", rearrangement, calculation, u"+(x)=+(2.000)",
                             overview, false),
            expected);

  std::vector<Text> withOverview = expected;
  withOverview.insert(withOverview.end(), overview.begin(), overview.end());
  EXPECT_EQ(BuildOutputLines(u"+(+(x)++(3))=+(5)", rearrangement, calculation, u"+(x)=+(2.000)",
                             overview, true),
            withOverview);
}

}  // namespace
}  // namespace jelk
