#include "text/bracket_table.h"

#include <algorithm>

#include "text/cell_list.h"

namespace jelk {

std::vector<Bracket> FindBrackets(TextView pair, TextView t) {
  std::vector<Bracket> brackets;
  if (pair.size() < 2) return brackets;
  long long layer = 0;
  bool last_opened = false;
  bool last_closed = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == pair[0]) {
      if (!last_closed) ++layer;
      brackets.push_back(Bracket{layer, i + 1, true});
      last_opened = true;
      last_closed = false;
    } else if (t[i] == pair[1]) {
      if (!last_opened) --layer;
      brackets.push_back(Bracket{layer, i + 1, false});
      last_closed = true;
      last_opened = false;
    }
  }
  return brackets;
}

std::vector<std::size_t> PairBrackets(const std::vector<Bracket>& brackets) {
  std::vector<std::size_t> partner(brackets.size(), kNoPartner);
  std::vector<std::size_t> open;
  for (std::size_t k = 0; k < brackets.size(); ++k) {
    if (brackets[k].opening) {
      open.push_back(k);
    } else if (!open.empty()) {
      partner[k] = open.back();
      partner[open.back()] = k;
      open.pop_back();
    }
  }
  return partner;
}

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

Text DeepestLayer(TextView pair, TextView t) {
  long long deepest = 0;
  for (const Bracket& bracket : FindBrackets(pair, t)) {
    if (bracket.opening) deepest = std::max(deepest, bracket.layer);
  }
  return DecimalText(deepest);
}

Text GroupAtLayer(const Text& t, const Text& table, const Text& layer) {
  long long start = 0;
  long long end = 0;
  const Text first = FindKeyOfValue(table, layer);
  ReadDecimal(ValueAt(table, NextColumnKey(first)), start);
  const Text rest = DeleteRow(table, KeyRow(first));
  ReadDecimal(ValueAt(rest, NextColumnKey(FindKeyOfValue(rest, layer))), end);
  if (start < 1 || end < start || end > static_cast<long long>(t.size())) return Text();
  return t.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1));
}

Text DropGroupAtLayer(const Text& table, const Text& layer) {
  Text out = table;
  for (int k = 0; k < 2; ++k) out = DeleteRow(out, KeyRow(FindKeyOfValue(out, layer)));
  return out;
}

}  // namespace jelk
