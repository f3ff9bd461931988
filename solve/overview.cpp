/*
 * Takes a working-form line apart into counts and lists of its signs, numbers, operations,
 * parentheses, sides and summands, and turns them into the lines shown after the result.
 * CountOverview first makes a copy without group signs, because a "+" or "-" can be either a sign
 * or an operation; the operations are read from that copy and the rest from the line itself. The
 * helpers fill one shared Overview, and those that build lists add to them through one ListWriter,
 * so all lists draw on the same budget. The letter counts come last, as they need the sizes of two
 * finished lists. OverviewLines then only formats what was counted.
 */
#include "solve/overview.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "digits/signs.h"
#include "text/bracket_table.h"
#include "text/character_runs.h"
#include "text/groups.h"
#include "text/notation.h"

namespace jelk {
namespace {

// Runs of these letters are counted, not single letters: xy is one. The two sets below are parts
// of this one and share no letter.
constexpr TextView kLetters = u"abcdefghijklmnopqrstuvwxyzæøå";
constexpr TextView kLuferLetters = u"mnopqrstuvw";
constexpr TextView kUnknowns = u"xyzæøå";

// The counts are signed because CountLetters subtracts them, and an unsigned difference below zero
// would wrap round.
long long Count(std::size_t number) { return static_cast<long long>(number); }

// Looks at position 1, the first character. An entry without a sign is in neither the "+" nor the
// "-" count, so the two together can be less than the list's size.
std::size_t CountEntriesBeginningWith(const std::vector<Text>& list, char16_t c) {
  return static_cast<std::size_t>(std::count_if(
      list.begin(), list.end(), [c](const Text& entry) { return CharAt(entry, 1) == c; }));
}

// Adds entries to the lists, spending the budget on every character, so that
// a deeply nested equation cannot fill the memory with its groups.
class ListWriter {
 public:
  explicit ListWriter(WorkBudget* budget) : budget_(budget) {}

  void Add(std::vector<Text>& list, Text entry) {
    // Spent before the entry is stored, so a budget that runs out stops the list from growing. The
    // extra 1 gives even an empty entry a cost: +(3) costs 5.
    Spend(budget_, entry.size() + 1);
    list.push_back(std::move(entry));
  }

 private:
  WorkBudget* budget_;
};

// The sign of a group: a "+" or "-" directly before its "(" and not directly
// after a ")" (there it is an operation). i is 0-based.
bool IsGroupSign(TextView w, std::size_t i) {
  // In +(+(x)++(3))=+(5) the first "+" after (x) is the operation, as no "(" follows it, and the
  // second is the sign of (3). That makes four group signs. In (x)+(3) the only "+" follows a ")"
  // and is the operation.
  return IsSign(w[i]) && i + 1 < w.size() && w[i + 1] == u'(' && !(i > 0 && w[i - 1] == u')');
}

// W without its group signs: parentheses, numbers, the operations and "=".
Text OperationSkeleton(TextView w) {
  Text skeleton;
  skeleton.reserve(w.size());
  for (std::size_t i = 0; i < w.size(); ++i) {
    // +(+(x)++(3))=+(5) becomes ((x)+(3))=(5).
    if (!IsGroupSign(w, i)) skeleton += w[i];
  }
  return skeleton;
}

// The sign at 1-based position pos, or nothing when no sign stands there.
Text SignAt(TextView w, std::ptrdiff_t pos) {
  // The position is signed so that a caller can step back past the start of the text without
  // wrapping round to a huge index.
  const char16_t c = CharAt(w, pos);
  return IsSign(c) ? Text(1, c) : Text();
}

void CountGroupSigns(TextView w, Overview& overview) {
  std::size_t plus = 0;
  std::size_t minus = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!IsGroupSign(w, i)) continue;
    (w[i] == u'+' ? plus : minus) += 1;
  }
  overview.ejom = Count(plus + minus);
  overview.med = Count(plus);
  overview.mot = Count(minus);
}

// The number groups: one per run of number characters, written with the sign
// in front of its "(".
void ListKest(TextView w, Overview& overview, ListWriter& writer) {
  // The runs are those of number characters; the false in ListHalvjelk asks for the runs between
  // the given characters instead.
  const std::vector<Run> runs = FindRuns(kNumberCharacters, w, true);
  for (const Run& run : runs) {
    // The 0-based start of the run equals the 1-based place of the character before it. In +(3)
    // the run starts at 0-based 2, "(" is at 1-based 2 and the sign at 1.
    const auto open = static_cast<std::ptrdiff_t>(run.start);  // 1-based "(" before the run
    writer.Add(overview.kestList,
               SignAt(w, open - 1) + u"(" + Text(w.substr(run.start, run.length)) + u")");
  }
  overview.kest = Count(runs.size());
  overview.medkest = Count(CountEntriesBeginningWith(overview.kestList, u'+'));
  overview.motkest = Count(CountEntriesBeginningWith(overview.kestList, u'-'));
}

void ListGjerninger(TextView skeleton, Overview& overview, ListWriter& writer) {
  // Read from the skeleton, since in the full line the operation and the sign in ++(3) would run
  // together and a leading sign would pass for an operation.
  const std::vector<Run> runs = FindRuns(kOperationSignsWithEquals, skeleton, true);
  for (const Run& run : runs) {
    writer.Add(overview.gjerningList, Text(skeleton.substr(run.start, run.length)));
  }
  overview.gjerninger = Count(runs.size());
  // Each count takes runs of its own sign, so these need not add up to gjerninger: (a)+-(b) has
  // the single entry +- but counts once as "+" and once as "-".
  overview.tillegginger = Count(CountRunsOf(u"+", skeleton));
  overview.fratrekkjinger = Count(CountRunsOf(u"-", skeleton));
  overview.ganginger = Count(CountRunsOf(u"·", skeleton));
  overview.delinger = Count(CountRunsOf(u":", skeleton));
  overview.opphoyinger = Count(CountRunsOf(u"/", skeleton));
  overview.nedhoyinger = Count(CountRunsOf(u"\\", skeleton));
}

void CountParentheses(TextView w, Overview& overview) {
  std::size_t all = 0;
  std::size_t afterPlus = 0;
  std::size_t afterMinus = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] != u'(') continue;
    ++all;
    // Any "+" directly before the "(" counts here, also an operation: (x)+(3) gives one
    // medparentes, though CountGroupSigns finds no sign in it.
    if (i > 0 && w[i - 1] == u'+') ++afterPlus;
    if (i > 0 && w[i - 1] == u'-') ++afterMinus;
  }
  overview.parenteser = Count(all);
  overview.medparenteser = Count(afterPlus);
  overview.motparenteser = Count(afterMinus);
  overview.lag = DeepestLayer(u"()", w);
}

void ListHalvjelk(TextView w, Overview& overview, ListWriter& writer) {
  // Only text between the "=" makes an entry, so an empty side gives none.
  for (const Run& run : FindRuns(u"=", w, false)) {
    writer.Add(overview.halvjelkList, Text(w.substr(run.start, run.length)));
  }
  overview.halvjelk = Count(overview.halvjelkList.size());
  overview.medhalvjelk = Count(CountEntriesBeginningWith(overview.halvjelkList, u'+'));
  overview.mothalvjelk = Count(CountEntriesBeginningWith(overview.halvjelkList, u'-'));
}

// Walks every group once, from the deepest layer to layer 1 and each layer by
// position: every group goes into the Parentes list; a sum (two or more
// children joined by "+" or "-") gives its children to the summand list at
// any layer, any other side (layer 1) gives itself.
void ListGroups(TextView w, Overview& overview, ListWriter& writer) {
  for (const GroupReading& reading : GroupReader(w).ReadDeepestFirst()) {
    writer.Add(overview.parentesList, Text(reading.group.Signed(w)));
    // For +(+(x)++(3))=+(5) the summands are +(x) and +(3) from the sum, then +(5) as a side of
    // its own: three. A summand that is itself a sum is listed whole and also gives its own
    // children.
    if (reading.JoinedOnlyBy(kSigns)) {
      for (const Group& child : reading.children) {
        writer.Add(overview.ekestList, Text(child.Signed(w)));
      }
    } else if (reading.layer == 1) {
      writer.Add(overview.ekestList, Text(reading.group.Signed(w)));
    }
  }
  overview.ekest = Count(overview.ekestList.size());
  overview.medekest = Count(CountEntriesBeginningWith(overview.ekestList, u'+'));
  overview.motekest = Count(CountEntriesBeginningWith(overview.ekestList, u'-'));
}

void CountLetters(TextView w, std::size_t kest, std::size_t gjerninger, Overview& overview) {
  const long long virkerer = Count(CountRunsOf(kLetters, w));
  const long long nufer = Count(CountRunsOf(kUnknowns, w));
  // With kest 3, gjerninger 2 and x as the only letter, parts is 5, varerer 5+1-1=5 and sufer
  // 5-1=4. varerer is always sufer plus nufer.
  const long long parts = Count(kest + gjerninger);
  overview.virkerer = virkerer;
  overview.lufer = Count(CountRunsOf(kLuferLetters, w));
  overview.nufer = nufer;
  overview.varerer = parts + nufer - virkerer;
  overview.sufer = parts - virkerer;
  overview.kufer = nufer;
}

// One printed line: the label, with its closing space, and the Overview field whose number follows
// it. The order in the tables below is the order on the panel.
struct CountLine {
  const char16_t* label;
  long long Overview::*count;
};

constexpr CountLine kSignCounts[] = {
    {u"Mengde ejom: ", &Overview::ejom},
    {u"Mengde `med`: ", &Overview::med},
    {u"Mengde `mot`: ", &Overview::mot},
};

constexpr CountLine kPartCounts[] = {
    {u"Mengde kest: ", &Overview::kest},
    {u"Mengde medkest: ", &Overview::medkest},
    {u"Mengde motkest: ", &Overview::motkest},
    {u"Mengde gjerninger: ", &Overview::gjerninger},
    {u"Mengde tillegginger: ", &Overview::tillegginger},
    {u"Mengde fratrekkjinger: ", &Overview::fratrekkjinger},
    {u"Mengde ganginger: ", &Overview::ganginger},
    {u"Mengde delinger: ", &Overview::delinger},
    {u"Mengde opphøyinger: ", &Overview::opphoyinger},
    {u"Mengde nedhøyinger: ", &Overview::nedhoyinger},
    {u"Mengde sammenligninger: ", &Overview::sammenligninger},
    {u"Mengde parenteser: ", &Overview::parenteser},
    {u"Mengde medparenteser: ", &Overview::medparenteser},
    {u"Mengde motparenteser: ", &Overview::motparenteser},
    {u"Mengde lag: ", &Overview::lag},
    {u"Mengde halvjelk: ", &Overview::halvjelk},
    {u"Mengde medhalvjelk: ", &Overview::medhalvjelk},
    {u"Mengde mothalvjelk: ", &Overview::mothalvjelk},
    {u"Mengde ekest: ", &Overview::ekest},
    {u"Mengde medekest: ", &Overview::medekest},
    {u"Mengde motekest: ", &Overview::motekest},
    {u"Mengde skapinger: ", &Overview::skapinger},
    {u"Mengde regninger: ", &Overview::regninger},
};

constexpr CountLine kLetterCounts[] = {
    {u"Mengde virkerer: ", &Overview::virkerer}, {u"Mengde lufer: ", &Overview::lufer},
    {u"Mengde nufer: ", &Overview::nufer},       {u"Mengde varerer: ", &Overview::varerer},
    {u"Mengde sufer: ", &Overview::sufer},       {u"Mengde kufer: ", &Overview::kufer},
};

void AppendCounts(std::vector<Text>& lines, const Overview& overview,
                  std::span<const CountLine> counts) {
  for (const CountLine& line : counts)
    lines.push_back(line.label + DecimalText(overview.*line.count));
}

void AppendList(std::vector<Text>& lines, const char16_t* label, const std::vector<Text>& list) {
  // The label is written for an empty list too.
  lines.emplace_back(label);
  lines.insert(lines.end(), list.begin(), list.end());
}

}  // namespace

Overview CountOverview(const Text& workingForm, long long rearrangementCount,
                       long long calculationCount, WorkBudget* budget) {
  // The helpers work on views of workingForm, but the lists hold their own text, so the result
  // does not depend on it afterwards.
  const TextView w = workingForm;
  const Text skeleton = OperationSkeleton(w);
  ListWriter writer(budget);
  Overview overview;
  CountGroupSigns(w, overview);
  ListKest(w, overview, writer);
  ListGjerninger(skeleton, overview, writer);
  overview.sammenligninger = Count(CountRunsOf(u"=", w));
  CountParentheses(w, overview);
  ListHalvjelk(w, overview, writer);
  ListGroups(w, overview, writer);
  overview.skapinger = rearrangementCount;
  overview.regninger = calculationCount;
  // Has to follow ListKest and ListGjerninger; before them both sizes would be 0.
  CountLetters(w, overview.kestList.size(), overview.gjerningList.size(), overview);
  return overview;
}

std::vector<Text> OverviewLines(const Overview& overview) {
  std::vector<Text> lines;
  // The labels, counts and empty lines come to 46, so 48 plus the entries holds everything without
  // a reallocation. Added fixed lines should raise it.
  lines.reserve(48 + overview.kestList.size() + overview.gjerningList.size() +
                overview.parentesList.size() + overview.halvjelkList.size() +
                overview.ekestList.size());
  // WriteEnd puts these lines directly after the result, so the separating empty line has to come
  // from here.
  lines.emplace_back();
  lines.emplace_back(u"Oppløsing:");
  AppendCounts(lines, overview, kSignCounts);
  lines.emplace_back();
  AppendCounts(lines, overview, kPartCounts);
  lines.emplace_back();
  AppendCounts(lines, overview, kLetterCounts);
  lines.emplace_back();
  AppendList(lines, u"Kest:", overview.kestList);
  lines.emplace_back();
  AppendList(lines, u"Gjerninger:", overview.gjerningList);
  lines.emplace_back();
  AppendList(lines, u"Parenteser:", overview.parentesList);
  lines.emplace_back();
  // From here on the headings follow one another without empty lines between them.
  lines.emplace_back(u"Lag:");
  AppendList(lines, u"Halvjelk:", overview.halvjelkList);
  AppendList(lines, u"Ekest:", overview.ekestList);
  return lines;
}

}  // namespace jelk
