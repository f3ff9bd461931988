/*
 * Sends a small solve's output through the three block writers in their required order and
 * compares the whole collected list, so that a missing label or empty line fails too.
 */
#include "solve/output_lines.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(OutputLines, TheBlocksInTheirOrder) {
  const std::vector<Text> rearrangement = {u"+(+(x)++(3))=+(5)", u"+(x)=+(+(5)-+(3))"};
  const std::vector<Text> calculation = {u"+(x)=", u"+(+(5)-+(3))=", u"++(2.000)=", u"+(2.000)"};
  // The list brings its own empty line, since WriteEnd puts none before it.
  const std::vector<Text> overview = {u"", u"Oppløsing:", u"Mengde ejom: 4"};
  LineList written;
  WriteHead(written, u"+(+(x)++(3))=+(5)", u"+(x)=+(2.000)");
  WriteRearrangement(written, rearrangement);
  // The calculation lines go to the sink directly, between the second and third block.
  for (const Text& line : calculation) written.Write(line);
  WriteEnd(written, u"+(x)=+(2.000)", overview);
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
      u"",
      u"Oppløsing:",
      u"Mengde ejom: 4",
  };
  EXPECT_EQ(written.lines, expected);
}

}  // namespace
}  // namespace jelk
