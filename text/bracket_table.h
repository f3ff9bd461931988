// Bracket tables: the cell list of a text's brackets, column 1 the layer
// (1 for an outermost pair), column 2 the position; and the groups of a layer
// handed out from left to right.
#pragma once

#include <cstddef>
#include <vector>

#include "text/text.h"

namespace jelk {

Text BracketTable(TextView pair, TextView t);
Text DeepestLayer(TextView pair, TextView t);
Text GroupAtLayer(const Text& t, const Text& table, const Text& layer);
Text DropGroupAtLayer(const Text& table, const Text& layer);

// The same layers as data: one entry per bracket character, in order.
struct Bracket {
  long long layer = 0;
  std::size_t position = 0;  // 1-based
  bool opening = false;
};
std::vector<Bracket> FindBrackets(TextView pair, TextView t);

}  // namespace jelk
