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

// For every bracket, the index of the bracket it pairs with: an opening
// bracket's closing one and back, by one stack over the brackets in order;
// kNoPartner for a bracket that pairs with none.
inline constexpr std::size_t kNoPartner = static_cast<std::size_t>(-1);
std::vector<std::size_t> PairBrackets(const std::vector<Bracket>& brackets);

}  // namespace jelk
