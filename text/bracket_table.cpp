/*
 * Scans a text once for the two characters of a pair and records each with its layer, kept as a
 * running count rather than on a stack. Pairing is a separate pass over those records, and the
 * deepest layer is a maximum over them.
 */
#include "text/bracket_table.h"

#include <algorithm>

#include "text/unit_scan.h"

namespace jelk {

std::vector<Bracket> FindBrackets(TextView pair, TextView t) {
  std::vector<Bracket> brackets;
  if (pair.size() < 2) return brackets;
  brackets.reserve(32);  // a line of the working form holds a few dozen
  long long layer = 0;
  bool last_opened = false;
  bool last_closed = false;
  for (std::size_t i = FindEither(t, 0, pair[0], pair[1]); i < t.size();
       i = FindEither(t, i + 1, pair[0], pair[1])) {
    if (t[i] == pair[0]) {
      // The layer moves only between two neighbouring brackets of the same kind: "((a)(b))" gives
      // 1, 2, 2, 2, 2, 1.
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
      // A closing bracket that meets an empty stack, and an opening one still stacked at the end,
      // keep kNoPartner.
      partner[k] = open.back();
      partner[open.back()] = k;
      open.pop_back();
    }
  }
  return partner;
}

long long DeepestLayer(TextView pair, TextView t) {
  long long deepest = 0;
  for (const Bracket& bracket : FindBrackets(pair, t)) {
    if (bracket.opening) deepest = std::max(deepest, bracket.layer);
  }
  return deepest;
}

}  // namespace jelk
