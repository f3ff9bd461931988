// The brackets of a text with their layers (1 for an outermost pair), and
// their pairs. The bracket table as a cell list text, and the groups of a
// layer handed out from it, serve the tests (testing/bracket_table_texts.h).
#pragma once

#include <cstddef>
#include <vector>

#include "text/text.h"

namespace jelk {

// The layer of the most deeply nested pair, 0 when there is none.
long long DeepestLayer(TextView pair, TextView t);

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
