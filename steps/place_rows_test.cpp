/*
 * Checks how place rows are read, written and kept up to date. Some tests compare fixed texts with
 * the rows or terms expected from them. Two others drive one PlaceRows through random deletions
 * and appends, and in every round compare its answer with a plain scan of the list: LiteralPair
 * for the pair search, LiteralShownTerms for the joined terms. The rest follow the budget and the
 * marked rows through a few moves. The random engines start from fixed seeds.
 */
#include "steps/place_rows.h"

#include <gtest/gtest.h>

#include <random>

#include "testing/text_forms.h"

namespace jelk {
namespace {

TEST(PlaceRows, ReadsPlaceAndDigitCells) {
  // The first number of a cell picks the row, the second its column, 1 for the place and 2 for the
  // digit. So #2,1¤A/-A gives the second row its exponent -10 and #2,2¤12 its value 12.
  const std::vector<PlaceRow> rows = ReadPlaceRows(u"#1,1¤A/1#2,1¤A/-A#1,2¤7#2,2¤12#");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].place, u"A/1");
  EXPECT_EQ(rows[0].digit, u"7");
  EXPECT_EQ(rows[0].exponent, 1);
  EXPECT_EQ(rows[1].exponent, -10);
  EXPECT_EQ(rows[1].value, 12);
  EXPECT_EQ(MakeRow(u"A/-0", u"K").exponent, 0);
  // Letters do not count straight through the alphabet: A stands for 10 in the exponent above, yet
  // K is 18 and not 20.
  EXPECT_EQ(MakeRow(u"A/A", u"K").value, 18);
}

TEST(PlaceRows, WrittenForms) {
  Text out;
  AppendPlaceDisplay(out, u"A/2");
  AppendPlaceDisplay(out, u"A/-1");
  // An empty place adds nothing, so the expected text holds two places only.
  AppendPlaceDisplay(out, u"");
  EXPECT_EQ(out, u"(A)/+(2)(A)/-(1)");
  out.clear();
  AppendRowTerm(out, MakeRow(u"A/2", u"5"), true, false);
  EXPECT_EQ(out, u"+(+(5)·+(+(A)/+(2)))");
  // The text is not cleared first: as a later, signed term this row is joined by its own sign "-",
  // where the first term had no joining sign.
  AppendRowTerm(out, MakeRow(u"A/0", u"7", u'-'), false, true);
  EXPECT_EQ(out, u"+(+(5)·+(+(A)/+(2)))-+(+(7)·+(+(A)/+(0)))");
}

// The literal merge search: the first row i that has a partner of equal
// exponent value, and for it the first such row j.
bool LiteralPair(const PlaceRows& rows, PlaceRows::Id& i, PlaceRows::Id& j) {
  for (PlaceRows::Id a = rows.First(); a != PlaceRows::kNone; a = rows.Next(a)) {
    for (PlaceRows::Id b = rows.First(); b != PlaceRows::kNone; b = rows.Next(b)) {
      if (a != b && rows.At(a).exponent == rows.At(b).exponent) {
        // Here i stands before j in the list, since an earlier partner would already have been
        // found as the outer row.
        i = a;
        j = b;
        return true;
      }
    }
  }
  return false;
}

TEST(PlaceRows, PairSearchMatchesTheLiteralSearch) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> exponent(-4, 4);
  std::vector<PlaceRow> start;
  // Thirty rows over nine exponent values must hold a pair, and so must any later state with more
  // than nine rows.
  for (int k = 0; k < 30; ++k)
    start.push_back(MakeRow(u"A/" + DecimalText(exponent(random)), u"1"));
  PlaceRows rows(start, {});
  for (int move = 0; move < 2000 && rows.Count() > 0; ++move) {
    PlaceRows::Id i = 0, j = 0, li = 0, lj = 0;
    const bool found = rows.FindPair(i, j);
    ASSERT_EQ(found, LiteralPair(rows, li, lj));
    if (found) {
      ASSERT_EQ(i, li);
      ASSERT_EQ(j, lj);
    }
    // Delete a row anywhere, or the found pair, and append one or two rows.
    PlaceRows::Id victim = rows.First();
    // The remainder is less than the row count, so the walk stops on a row; the loop condition
    // keeps the count from being zero here.
    for (int steps = static_cast<int>(random() % rows.Count()); steps > 0; --steps) {
      victim = rows.Next(victim);
    }
    if (found && random() % 2 == 0) {
      rows.Delete(j);
      rows.Delete(i);
    } else {
      rows.Delete(victim);
    }
    for (int k = random() % 3; k > 0; --k) {
      rows.Append(MakeRow(u"A/" + DecimalText(exponent(random)), u"1"));
    }
  }
}

// The shown terms of the rows but skip, each written on its own.
FormedText LiteralShownTerms(const PlaceRows& rows, bool signedTerms, PlaceRows::Id skip,
                             std::size_t& count) {
  FormedText line;
  line.Clear(LineForm::kShown);
  count = 0;
  for (PlaceRows::Id id = rows.First(); id != PlaceRows::kNone; id = rows.Next(id)) {
    if (id == skip) continue;
    // The first term is the first row written, not the first in the list: when that one is
    // skipped, the next takes its role.
    AppendRowTerm(line, rows.At(id).sign, count++ == 0, signedTerms, rows.At(id).body);
  }
  return line;
}

// The rows remember the terms a line last had: whatever was appended, deleted
// or asked in between, a line gets the terms of the rows as they are.
TEST(PlaceRows, RememberedTermsFollowEveryMove) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> exponent(-3, 3);
  const auto randomRow = [&] {
    return MakeRow(u"A/" + DecimalText(exponent(random)), DecimalText(random() % 12),
                   random() % 2 == 0 ? u'+' : u'-');
  };
  std::vector<PlaceRow> start;
  for (int k = 0; k < 30; ++k) start.push_back(randomRow());
  PlaceRows rows(start, {}, nullptr, LineForm::kShown);
  for (int move = 0; move < 600; ++move) {
    // A few deletions anywhere, now and then more than the rows remember.
    const int deletions = random() % 16 == 0 ? 20 : static_cast<int>(random() % 3);
    for (int k = 0; k < deletions && rows.Count() > 0; ++k) {
      PlaceRows::Id victim = rows.First();
      for (int steps = static_cast<int>(random() % rows.Count()); steps > 0; --steps) {
        victim = rows.Next(victim);
      }
      rows.Delete(victim);
    }
    for (int k = static_cast<int>(random() % 6); k > 0; --k) rows.Append(randomRow());
    // Signed and unsigned lines, with and without the last row, are asked of the same rows in
    // turn, so terms remembered for one kind must not turn up in another.
    const bool signedTerms = random() % 3 == 0;
    const PlaceRows::Id skip = random() % 3 == 0 ? rows.Last() : PlaceRows::kNone;
    FormedText line;
    line.Clear(LineForm::kShown);
    line.Add(u"(", u"");
    const std::size_t count = AppendRowTerms(line, rows, signedTerms, skip);
    std::size_t literalCount = 0;
    const FormedText literal = LiteralShownTerms(rows, signedTerms, skip, literalCount);
    ASSERT_EQ(count, literalCount);
    ASSERT_EQ(line.shown, literal.shown);
    // The opening bracket was added with an empty shown text: it makes the raw length one longer
    // and leaves the shown text equal.
    ASSERT_EQ(line.rawLength, literal.rawLength + 1);
  }
}

TEST(PlaceRows, EveryRowAppendedIsSpent) {
  WorkBudget budget(1'000'000);
  PlaceRows rows(ReadPlaceRows(u"#1,1¤A/1#2,1¤A/0#1,2¤1#2,2¤2#"), {}, &budget);
  // Reading the list gets no budget here, so the two row costs come from building the PlaceRows.
  EXPECT_EQ(1'000'000 - budget.Remaining(), 2 * PlaceRows::kRowCost);
  rows.Append(MakeRow(u"A/2", u"3"));
  EXPECT_EQ(1'000'000 - budget.Remaining(), 3 * PlaceRows::kRowCost);
}

TEST(PlaceRows, MarkedRowsInRowOrder) {
  PlaceRows rows(ReadPlaceRows(u"#1,1¤A/1#2,1¤A/0#3,1¤A/0#1,2¤B#2,2¤3#3,2¤K#"),
                 [](const PlaceRow& row) { return row.value >= 10; });
  EXPECT_EQ(rows.FirstMarked(), 0);
  rows.Delete(0);
  // A has the value 10, just on the limit of the mark. Row 2 still comes first and keeps its id
  // although row 0 is gone.
  const PlaceRows::Id appended = rows.Append(MakeRow(u"A/2", u"A"));
  EXPECT_EQ(rows.FirstMarked(), 2);
  rows.Delete(2);
  EXPECT_EQ(rows.FirstMarked(), appended);
  rows.Delete(appended);
  EXPECT_EQ(rows.FirstMarked(), PlaceRows::kNone);
  EXPECT_EQ(rows.FirstAt(0), 1);
  EXPECT_EQ(rows.FirstAt(5), PlaceRows::kNone);
}

}  // namespace
}  // namespace jelk
