#include "solve/panel_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "steps/operation_steps.h"
#include "testing/x_plus_three_example.h"
#include "text/display_form.h"

namespace jelk {
namespace {

constexpr std::uint64_t kUnlimited = 1'000'000'000;

// The panel's blocks in one text; each block holds whole lines.
std::string Joined(const Utf8Blocks& blocks) {
  std::string text;
  for (const std::string_view block : blocks.Views()) {
    EXPECT_TRUE(!block.empty() && block.back() == '\n');
    text += block;
  }
  return text;
}

// The panel's text of the raw lines, one line each.
std::vector<Text> Shown(const std::vector<Text>& raw, bool keepOptionalSigns) {
  PanelWriter writer(keepOptionalSigns);
  for (const Text& line : raw) writer.Write(line);
  const Utf8Blocks blocks = std::move(writer).Finish();
  Joined(blocks);  // every block ends with a line break
  return blocks.Lines();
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

TEST(PanelWriter, ALongTextGrowsInBlocksOfWholeLines) {
  std::vector<Text> raw;
  for (int k = 0; k < 3000; ++k)
    raw.push_back(Text(static_cast<std::size_t>(k % 700), u'·') + u"x");
  raw.push_back(Text(3'000'000, u'1'));
  PanelWriter writer(true);
  for (const Text& line : raw) writer.Write(line);
  const Utf8Blocks blocks = std::move(writer).Finish();
  EXPECT_GE(blocks.Views().size(), 3u);
  std::string expected;
  for (const Text& line : raw) expected += ToUtf8(line) + "\n";
  EXPECT_EQ(Joined(blocks), expected);
}

TEST(PanelWriter, EveryNumberButSomeIsWrittenAsResults) {
  EXPECT_EQ(Shown({u"+(x)=Alle tall utenom -(2.000)."}, false),
            std::vector<Text>{u"x=Alle tall utenom -2.000."});
  EXPECT_EQ(Shown({u"+(x)=Alle tall utenom -(2.000) og +(0.500) og +(4.000)."}, false),
            std::vector<Text>{u"x=Alle tall utenom -2.000 og 0.500 og 4.000."});
}

// Several values: each is written as the one value of a result line is.
TEST(PanelWriter, SeveralValuesAreWrittenAsResults) {
  EXPECT_EQ(Shown({u"+(x)=-(3.000) eller x=+(3.000)"}, false),
            std::vector<Text>{u"x=-3.000 eller x=3.000"});
  EXPECT_EQ(Shown({u"+(x)=+(1.5) eller x=+(2) eller x=+(10.25)"}, false),
            std::vector<Text>{u"x=1.5 eller x=2 eller x=10.25"});
  // A line longer than the display forms kept.
  const Text digits(200, u'7');
  EXPECT_EQ(Shown({u"+(x)=-(" + digits + u") eller x=+(" + digits + u")"}, false),
            std::vector<Text>{u"x=-" + digits + u" eller x=" + digits});
}

// The trail of a long division is mostly signed numbers, which the panel
// shows without running the display form; it must come to the same.
TEST(PanelWriter, SignedNumbersAsTheDisplayFormShowsThem) {
  for (const Text raw : {u"+(12.5)", u"-(12.5)", u"+(7.000)=", u"-(0.30)=", u"+(5)", u"-(.)",
                         u"+(1.2.3)=", u"+(12)3)", u"-(1·2)="}) {
    Text expected = DisplayForm(raw.back() == u'=' ? raw + u"+(0)" : raw);
    if (raw.back() == u'=') expected.pop_back();
    EXPECT_EQ(Shown({raw}, false), std::vector<Text>{expected}) << ToUtf8(raw);
  }
}

// The evaluation merges "++(" into "+(" and "-+(" into "-(", and the panel
// skips the display form of a line that only lacks a "+" of the line before
// when it must show the same. Whether it does or not, two such lines must come
// out as the display forms of each, merged by the panel's rules.
TEST(PanelWriter, ALineWithOnePlusLessShowsAsItsDisplayFormSays) {
  std::mt19937 random(27);
  const TextView characters = u"++++--((()))·:=x0123456789.";
  std::vector<std::pair<Text, Text>> pairs = {
      {u"+(+(+(++(0.1000)++(0))·+(7))-+(1))=", u"+(+(+(+(0.1000)++(0))·+(7))-+(1))="},
      {u"+(++(0.7000)-+(1))=", u"+(+(0.7000)-+(1))="},
      {u"++(0.4000)=", u"+(0.4000)="},
      {u"+-+(0.3000)=", u"+-(0.3000)="},
      {u"++(+5)", u"+(+5)"},
  };
  for (int round = 0; round < 20000; ++round) {
    Text line;
    for (std::size_t k = 3 + random() % 12; k > 0; --k)
      line += characters[random() % characters.size()];
    Text previous = line;
    previous.insert(random() % (line.size() + 1), 1, u'+');
    pairs.emplace_back(std::move(previous), std::move(line));
  }
  for (const auto& [previous, line] : pairs) {
    const Text shownPrevious = Shown({previous}, false).front();
    const Text shownLine = Shown({line}, false).front();
    std::vector<Text> expected = {shownPrevious, shownLine};
    if (shownPrevious == shownLine) {
      expected = {shownLine};
    } else if (shownPrevious.size() > 1 &&
               shownPrevious.substr(0, shownPrevious.size() - 1) == shownLine) {
      expected = {shownLine};
    }
    ASSERT_EQ(Shown({previous, line}, false), expected)
        << ToUtf8(previous) << " then " << ToUtf8(line);
  }
}

// The panel keeps the display forms of short lines, a bounded number of them:
// a line met again, before and after the bound is reached, shows as at first.
TEST(PanelWriter, LinesMetAgainShowAsAtFirst) {
  std::vector<Text> raw;
  std::vector<Text> expected;
  for (int k = 0; k < 3000; ++k) {
    const Text term = u"+(" + DecimalText(k % 1500) + u")";
    for (const Text& line : {u"+(+(I)++" + term + u")=", u"+(" + term + u"·+(II))"}) {
      raw.push_back(line);
      expected.push_back(Shown({line}, false).front());
    }
  }
  EXPECT_EQ(Shown(raw, false), expected);
}

// A sink that takes every line raw, so that the panel rewrites each one.
class RawOnly final : public LineSink {
 public:
  explicit RawOnly(PanelWriter& panel) : panel_(panel) {}
  void Write(TextView line) override { panel_.Write(line); }

 private:
  PanelWriter& panel_;
};

// A magnitude of up to five digits, with up to two fractional ones.
Text RandomOperand(std::mt19937& random) {
  Text digits = u"+" + DecimalText(std::uniform_int_distribution<long long>(0, 99999)(random));
  if (random() % 3 == 0) digits += u"." + DecimalText(random() % 100);
  return digits;
}

// The steps write their lines of terms in display form at once where the
// panel shows them so; the panel must get the very lines, and the budget the
// very charges, that the display form of every raw line gives.
TEST(PanelWriter, LinesWrittenShownAreTheDisplayFormOfTheirRawLines) {
  std::mt19937 random(27);
  for (int round = 0; round < 600; ++round) {
    Text first = RandomOperand(random);
    Text second = RandomOperand(random);
    const Text operation(1, u"+-·"[round % 3]);
    // A difference is taken of the larger magnitude, as the calculation does.
    if (operation == u"-" && std::stod(ToUtf8(first)) < std::stod(ToUtf8(second))) {
      std::swap(first, second);
    }
    const Text sign = round % 7 == 0 ? u"-" : u"+";
    const bool showTally = round % 2 == 0;
    std::string panels[2];
    std::uint64_t read[2];
    std::uint64_t remaining[2];
    for (const bool shown : {false, true}) {
      PanelWriter panel(false);
      RawOnly raw(panel);
      WorkBudget budget(kUnlimited);
      const Text value = RunStep(StepTask{first,
                                          second,
                                          {},
                                          operation,
                                          sign,
                                          u"A",
                                          true,
                                          showTally,
                                          &budget,
                                          shown ? static_cast<LineSink*>(&panel) : &raw},
                                 [&] { return OperandRows(first, second, u"A", &budget); })
                             .value;
      read[shown] = panel.CharactersRead();
      remaining[shown] = budget.Remaining();
      panels[shown] = Joined(std::move(panel).Finish());
      ASSERT_FALSE(value.empty());
    }
    const std::string task = ToUtf8(first + operation + second) + " sign " + ToUtf8(sign);
    ASSERT_EQ(panels[1], panels[0]) << task;
    EXPECT_EQ(read[1], read[0]) << task;
    EXPECT_EQ(remaining[1], remaining[0]) << task;
  }
}

}  // namespace
}  // namespace jelk
