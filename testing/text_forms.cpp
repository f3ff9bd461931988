/*
 * Carries tally results and place rows over to single texts, and place lists back to rows.
 * BuildPlaceList writes the whole first column before the second; ReadPlaceRows joins the two by
 * row number, so the cells of different keys may come in any order.
 */
#include "testing/text_forms.h"

#include <map>
#include <set>
#include <utility>

#include "steps/operation_steps.h"
#include "steps/tally_step.h"
#include "testing/cell_list.h"

namespace jelk {
namespace {

void AppendCell(Text& list, std::size_t row, int column, TextView value) {
  list += u'#';
  list += DecimalText(static_cast<long long>(row));
  list += column == 1 ? u",1" : u",2";
  list += kCellMark;
  list += value;
}

}  // namespace

Text TallyStepText(const Text& a, const Text& op, const Text& b, WorkBudget* budget) {
  // The count word itself is not passed on: it becomes a plain + whose value is asked for as a
  // decimal.
  const bool count = op == kCountAddition;
  const TallyResult tally = Tally(a, count ? Text(u"+") : op, b,
                                  count ? TallyCount::kDecimal : TallyCount::kDigit, budget);
  Text text = tally.value + u" ";
  for (const Text& line : tally.lines) text += line + u"#";
  return text;
}

Text BuildPlaceList(const Text& first, const Text& second, const Text& base) {
  const std::vector<PlaceRow> rows = OperandRows(first, second, base);
  Text list;
  for (std::size_t k = 0; k < rows.size(); ++k) AppendCell(list, k + 1, 1, rows[k].place);
  for (std::size_t k = 0; k < rows.size(); ++k) AppendCell(list, k + 1, 2, rows[k].digit);
  return list.empty() ? list : list + u"#";
}

std::vector<PlaceRow> ReadPlaceRows(const Text& placeList, WorkBudget* budget) {
  // The whole length is charged before any of the text is parsed.
  Spend(budget, placeList.size());
  std::map<long long, std::pair<Text, Text>> cells;  // row number to place and digit
  std::set<std::pair<long long, long long>> seen;    // the first cell of a key counts
  for (Cell& cell : ParseCells(placeList)) {
    if ((cell.column != 1 && cell.column != 2) || !seen.emplace(cell.row, cell.column).second) {
      continue;
    }
    // A row with just one of its two cells still makes a row, the other text staying empty.
    auto& [place, digit] = cells[cell.row];
    (cell.column == 1 ? place : digit) = std::move(cell.value);
  }
  std::vector<PlaceRow> rows;
  rows.reserve(cells.size());
  // The map yields ascending row numbers and gaps close up: rows 1 and 3 become the first two
  // entries.
  for (auto& [number, row] : cells)
    rows.push_back(MakeRow(std::move(row.first), std::move(row.second)));
  return rows;
}

}  // namespace jelk
