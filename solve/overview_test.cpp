#include "solve/overview.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/bracket_table_texts.h"
#include "text/bracket_table.h"

namespace jelk {
namespace {

using Lines = std::vector<Text>;

// The counts as the overview block shows them, in the order of its lines,
// the three blocks of counts separated by " | ":
//   ejom med mot |
//   kest medkest motkest gjerninger tillegginger fratrekkjinger ganginger
//   delinger opphøyinger nedhøyinger sammenligninger parenteser medparenteser
//   motparenteser lag halvjelk medhalvjelk mothalvjelk ekest medekest motekest
//   skapinger regninger |
//   virkerer lufer nufer varerer sufer kufer
Text CountRow(const Overview& overview) {
  Text row;
  Text gap;
  for (const Text& line : OverviewLines(overview)) {
    if (line == u"Kest:") break;
    if (line.starts_with(u"Mengde ")) {
      row += gap + line.substr(line.find(u": ") + 2);
      gap = u" ";
    } else if (line.empty() && !row.empty()) {
      gap = u" | ";
    }
  }
  return row;
}

struct OverviewCase {
  const char16_t* workingForm;
  long long rearrangementCount;
  long long calculationCount;
  const char16_t* counts;
  Lines kest;
  Lines gjerninger;
  Lines parenteser;
  Lines halvjelk;
  Lines ekest;
};

TEST(CountOverview, CountsAndListsOfWorkingForms) {
  const OverviewCase cases[] = {
      // 3-(x+1)=5
      {u"+(+(3)-+(+(x)++(1)))=+(5)",
       12,
       3,
       u"6 6 0 | 4 4 0 3 1 1 0 0 0 0 1 6 6 0 3 2 2 0 5 5 0 12 3 | 1 0 1 7 6 1",
       {u"+(3)", u"+(x)", u"+(1)", u"+(5)"},
       {u"-", u"+", u"="},
       {u"+(x)", u"+(1)", u"+(3)", u"+(+(x)++(1))", u"+(+(3)-+(+(x)++(1)))", u"+(5)"},
       {u"+(+(3)-+(+(x)++(1)))", u"+(5)"},
       {u"+(x)", u"+(1)", u"+(3)", u"+(+(x)++(1))", u"+(5)"}},
      // x=5: only the "=" is an operation; each side is its own summand.
      {u"+(x)=+(5)",
       0,
       0,
       u"2 2 0 | 2 2 0 1 0 0 0 0 0 0 1 2 2 0 1 2 2 0 2 2 0 0 0 | 1 0 1 3 2 1",
       {u"+(x)", u"+(5)"},
       {u"="},
       {u"+(x)", u"+(5)"},
       {u"+(x)", u"+(5)"},
       {u"+(x)", u"+(5)"}},
      // 2·3·x=6: a product side counts once as a summand.
      {u"+(+(2)·+(3)·+(x))=+(6)",
       2,
       7,
       u"5 5 0 | 4 4 0 3 0 0 2 0 0 0 1 5 5 0 2 2 2 0 2 2 0 2 7 | 1 0 1 7 6 1",
       {u"+(2)", u"+(3)", u"+(x)", u"+(6)"},
       {u"·", u"·", u"="},
       {u"+(2)", u"+(3)", u"+(x)", u"+(+(2)·+(3)·+(x))", u"+(6)"},
       {u"+(+(2)·+(3)·+(x))", u"+(6)"},
       {u"+(+(2)·+(3)·+(x))", u"+(6)"}},
      // x+3=-5: a negative number side.
      {u"+(+(x)++(3))=-(5)",
       5,
       2,
       u"4 3 1 | 3 2 1 2 1 0 0 0 0 0 1 4 3 1 2 2 1 1 3 2 1 5 2 | 1 0 1 5 4 1",
       {u"+(x)", u"+(3)", u"-(5)"},
       {u"+", u"="},
       {u"+(x)", u"+(3)", u"+(+(x)++(3))", u"-(5)"},
       {u"+(+(x)++(3))", u"-(5)"},
       {u"+(x)", u"+(3)", u"-(5)"}},
      // -(x+3)=5: a negated sum side gives its children, not its own sign.
      {u"-(+(x)++(3))=+(5)",
       6,
       2,
       u"4 3 1 | 3 3 0 2 1 0 0 0 0 0 1 4 3 1 2 2 1 1 3 3 0 6 2 | 1 0 1 5 4 1",
       {u"+(x)", u"+(3)", u"+(5)"},
       {u"+", u"="},
       {u"+(x)", u"+(3)", u"-(+(x)++(3))", u"+(5)"},
       {u"-(+(x)++(3))", u"+(5)"},
       {u"+(x)", u"+(3)", u"+(5)"}},
      // (x+3)·2=10: a sum inside a product gives its children at layer 2.
      {u"+(+(+(x)++(3))·+(2))=+(10)",
       8,
       5,
       u"6 6 0 | 4 4 0 3 1 0 1 0 0 0 1 6 6 0 3 2 2 0 4 4 0 8 5 | 1 0 1 7 6 1",
       {u"+(x)", u"+(3)", u"+(2)", u"+(10)"},
       {u"+", u"·", u"="},
       {u"+(x)", u"+(3)", u"+(+(x)++(3))", u"+(2)", u"+(+(+(x)++(3))·+(2))", u"+(10)"},
       {u"+(+(+(x)++(3))·+(2))", u"+(10)"},
       {u"+(x)", u"+(3)", u"+(+(+(x)++(3))·+(2))", u"+(10)"}},
      // x:2=(9\2)-(2·-3)+(4/2): every kind of operation, and a sign "-" after
      // an operation, which is a group sign.
      {u"+(+(x):+(2))=+(+(+(9)\\+(2))-+(+(2)·-(3))++(+(4)/+(2)))",
       3,
       20,
       u"13 12 1 | 8 7 1 7 1 1 1 1 1 1 1 13 12 1 3 2 2 0 4 4 0 3 20 | 1 0 1 15 14 1",
       {u"+(x)", u"+(2)", u"+(9)", u"+(2)", u"+(2)", u"-(3)", u"+(4)", u"+(2)"},
       {u":", u"=", u"\\", u"-", u"·", u"+", u"/"},
       {u"+(9)", u"+(2)", u"+(2)", u"-(3)", u"+(4)", u"+(2)", u"+(x)", u"+(2)", u"+(+(9)\\+(2))",
        u"+(+(2)·-(3))", u"+(+(4)/+(2))", u"+(+(x):+(2))",
        u"+(+(+(9)\\+(2))-+(+(2)·-(3))++(+(4)/+(2)))"},
       {u"+(+(x):+(2))", u"+(+(+(9)\\+(2))-+(+(2)·-(3))++(+(4)/+(2)))"},
       {u"+(+(x):+(2))", u"+(+(9)\\+(2))", u"+(+(2)·-(3))", u"+(+(4)/+(2))"}},
  };
  for (const OverviewCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.workingForm));
    const Overview overview =
        CountOverview(c.workingForm, c.rearrangementCount, c.calculationCount);
    EXPECT_EQ(ToUtf8(CountRow(overview)), ToUtf8(c.counts));
    EXPECT_EQ(overview.kestList, c.kest);
    EXPECT_EQ(overview.gjerningList, c.gjerninger);
    EXPECT_EQ(overview.parentesList, c.parenteser);
    EXPECT_EQ(overview.halvjelkList, c.halvjelk);
    EXPECT_EQ(overview.ekestList, c.ekest);
  }
}

// The groups of the Parentes list are those of the bracket table walked layer
// by layer, deepest first, each layer from left to right.
TEST(CountOverview, ParentesListFollowsTheBracketTableWalk) {
  const Text forms[] = {
      u"+(+(3)-+(+(x)++(1)))=+(5)",
      u"+(x)=+(+(+(+(1)++(+(2)·+(3)))·+(4))-+(+(5)++(6)))",
      u"+(+(+(+(x)++(1))·+(2))++(+(3):+(4)))=-(+(+(5)++(6))++(7))",
  };
  for (const Text& w : forms) {
    SCOPED_TRACE(ToUtf8(w));
    Lines walked;
    for (long long layer = DeepestLayer(u"()", w); layer >= 1; --layer) {
      const Text l = DecimalText(layer);
      Text table = BracketTable(u"()", w);
      while (table.find(Text(u"1¤") + l + u"#") != Text::npos) {
        walked.push_back(GroupAtLayer(w, table, l));
        table = DropGroupAtLayer(table, l);
      }
    }
    Lines listed;
    for (const Text& entry : CountOverview(w, 0, 0).parentesList) {
      listed.push_back(entry.substr(1));  // without the sign in front
    }
    EXPECT_EQ(listed, walked);
  }
}

TEST(CountOverview, ListsSpendTheBudget) {
  // x=1+(1+(1+(...))): the groups of a deep nesting together hold far more
  // characters than the working form.
  Text w = u"+(x)=";
  const int depth = 2000;
  for (int k = 0; k < depth; ++k) w += u"+(+(1)+";
  w += u"+(1)";
  for (int k = 0; k < depth; ++k) w += u")";
  WorkBudget budget(1000000);
  EXPECT_THROW(CountOverview(w, 0, 0, &budget), WorkBudgetExceeded);
  EXPECT_EQ(CountOverview(w, 0, 0).lag, depth + 1);
}

TEST(OverviewLines, WholeBlockInItsOrder) {
  const Overview overview = CountOverview(u"+(+(3)-+(+(x)++(1)))=+(5)", 12, 3);
  const Lines expected = {
      u"",
      u"Oppløsing:",
      u"Mengde ejom: 6",
      u"Mengde `med`: 6",
      u"Mengde `mot`: 0",
      u"",
      u"Mengde kest: 4",
      u"Mengde medkest: 4",
      u"Mengde motkest: 0",
      u"Mengde gjerninger: 3",
      u"Mengde tillegginger: 1",
      u"Mengde fratrekkjinger: 1",
      u"Mengde ganginger: 0",
      u"Mengde delinger: 0",
      u"Mengde opphøyinger: 0",
      u"Mengde nedhøyinger: 0",
      u"Mengde sammenligninger: 1",
      u"Mengde parenteser: 6",
      u"Mengde medparenteser: 6",
      u"Mengde motparenteser: 0",
      u"Mengde lag: 3",
      u"Mengde halvjelk: 2",
      u"Mengde medhalvjelk: 2",
      u"Mengde mothalvjelk: 0",
      u"Mengde ekest: 5",
      u"Mengde medekest: 5",
      u"Mengde motekest: 0",
      u"Mengde skapinger: 12",
      u"Mengde regninger: 3",
      u"",
      u"Mengde virkerer: 1",
      u"Mengde lufer: 0",
      u"Mengde nufer: 1",
      u"Mengde varerer: 7",
      u"Mengde sufer: 6",
      u"Mengde kufer: 1",
      u"",
      u"Kest:",
      u"+(3)",
      u"+(x)",
      u"+(1)",
      u"+(5)",
      u"",
      u"Gjerninger:",
      u"-",
      u"+",
      u"=",
      u"",
      u"Parenteser:",
      u"+(x)",
      u"+(1)",
      u"+(3)",
      u"+(+(x)++(1))",
      u"+(+(3)-+(+(x)++(1)))",
      u"+(5)",
      u"",
      u"Lag:",
      u"Halvjelk:",
      u"+(+(3)-+(+(x)++(1)))",
      u"+(5)",
      u"Ekest:",
      u"+(x)",
      u"+(1)",
      u"+(3)",
      u"+(+(x)++(1))",
      u"+(5)",
  };
  EXPECT_EQ(OverviewLines(overview), expected);
}

}  // namespace
}  // namespace jelk
