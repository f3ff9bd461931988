#include "solve/panel_writer.h"

#include <gtest/gtest.h>

#include "testing/x_plus_three_example.h"

namespace jelk {
namespace {

// The panel's text of the raw lines, one line each.
std::vector<Text> Shown(const std::vector<Text>& raw, bool keepOptionalSigns) {
  PanelWriter writer(keepOptionalSigns);
  for (const Text& line : raw) writer.Write(line);
  std::vector<Text> lines;
  const std::string text = std::move(writer).Finish();
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    lines.push_back(FromUtf8(text.substr(start, end - start)));
  }
  EXPECT_EQ(start, text.size()) << "every line ends with a line break";
  return lines;
}

TEST(PanelWriter, TheWorkedSolutionOfXPlusThree) {
  const std::vector<Text> raw = XPlusThreeRawLines();
  EXPECT_EQ(Shown(raw, false), XPlusThreePanelLines());
  EXPECT_EQ(Shown(raw, true), raw);
}

TEST(PanelWriter, CountsEveryCharacterTheDisplayFormReads) {
  const std::vector<Text> raw = XPlusThreeRawLines();
  std::uint64_t characters = 0;
  for (const Text& line : raw) characters += line.size();
  PanelWriter shown(false);
  PanelWriter kept(true);
  for (const Text& line : raw) {
    shown.Write(line);
    kept.Write(line);
  }
  EXPECT_EQ(shown.CharactersRead(), characters);
  EXPECT_EQ(kept.CharactersRead(), 0u);
}

TEST(PanelWriter, LinesThatAreNeverRewritten) {
  const std::vector<Text> raw = {u"Mengde kest: 2", u"", u"Ingen utfall.", u"+", u"=", u"-",
                                 u"Ingen utfall."};
  EXPECT_EQ(Shown(raw, false), raw);
}

TEST(PanelWriter, RepeatsAndLinesWithOneCharacterMore) {
  // Only neighbours merge; the line that moves up after a drop is not compared
  // with the line after it.
  const std::vector<Text> raw = {u"a", u"a", u"a", u"b", u"a", u"ab=", u"ab", u"ab"};
  EXPECT_EQ(Shown(raw, false), (std::vector<Text>{u"a", u"b", u"a", u"ab"}));
  const std::vector<Text> chain = {u"abc", u"ab", u"a"};
  EXPECT_EQ(Shown(chain, false), (std::vector<Text>{u"ab", u"a"}));
  EXPECT_EQ(Shown({u"a", u"", u"", u"b"}, false), (std::vector<Text>{u"a", u"", u"b"}));
  EXPECT_TRUE(Shown({}, false).empty());
}

TEST(PanelWriter, EveryNumberButOneIsWrittenAsAResult) {
  EXPECT_EQ(Shown({u"+(x)=Alle tall utenom -(2.000)."}, false),
            std::vector<Text>{u"x=Alle tall utenom -2.000."});
}

}  // namespace
}  // namespace jelk
