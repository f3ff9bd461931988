/*
 * Writes the brackets of a text as a table in text form, one row per bracket with its layer in
 * column 1 and its position in column 2, and uses such a table to cut out or drop the bracket pair
 * of a layer.
 */
#include "testing/bracket_table_texts.h"

#include <vector>

#include "testing/cell_list_routines.h"
#include "text/bracket_table.h"
#include "testing/cell_list.h"

namespace jelk {

Text BracketTable(TextView pair, TextView t) {
  const std::vector<Bracket> brackets = FindBrackets(pair, t);
  if (brackets.empty()) return Text();
  std::vector<Cell> cells;
  cells.reserve(2 * brackets.size());
  for (std::size_t k = 0; k < brackets.size(); ++k) {
    cells.push_back({static_cast<long long>(k + 1), 1, DecimalText(brackets[k].layer)});
  }
  for (std::size_t k = 0; k < brackets.size(); ++k) {
    cells.push_back({static_cast<long long>(k + 1), 2,
                     DecimalText(static_cast<long long>(brackets[k].position))});
  }
  return WriteCells(cells);
}

Text GroupAtLayer(const Text& t, const Text& table, const Text& layer) {
  long long start = 0;
  long long end = 0;
  const Text first = FindKeyOfValue(table, layer);
  ReadDecimal(ValueAt(table, NextColumnKey(first)), start);
  // With the opening bracket's row gone, the same search finds the closing one.
  const Text rest = DeleteRow(table, KeyRow(first));
  ReadDecimal(ValueAt(rest, NextColumnKey(FindKeyOfValue(rest, layer))), end);
  // Positions count from one and both brackets belong to the group: 2 and 4 in a(b)c give (b).
  if (start < 1 || end < start || end > static_cast<long long>(t.size())) return Text();
  return t.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1));
}

Text DropGroupAtLayer(const Text& table, const Text& layer) {
  Text out = table;
  // One row goes for each bracket of the pair.
  for (int k = 0; k < 2; ++k) out = DeleteRow(out, KeyRow(FindKeyOfValue(out, layer)));
  return out;
}

}  // namespace jelk
