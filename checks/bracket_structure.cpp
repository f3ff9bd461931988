// Checks 16 and 17: the bracket structure as a whole. A group may not be
// wrapped a second time for nothing, and the operations that stand in one
// layer of a group must be of one kind.
//
// Both checks find the matched pairs with one stack over the brackets in place
// of the bracket table's repeated lookups, so that a long pasted equation is
// checked in time proportional to its length. After checks 6 and 12 every side
// is properly nested, and the stack pairs are the matched pairs of the table.
#include <cstddef>
#include <vector>

#include "checks/check_equation.h"
#include "checks/equation_parts.h"
#include "digits/signs.h"
#include "text/bracket_table.h"

namespace jelk {
namespace {

// The brackets of a text in order, with each one's partner: for an opening
// bracket the index of the closing bracket that closes it, and back.
struct BracketPairs {
  std::vector<Bracket> brackets;
  std::vector<std::size_t> partner;
};

BracketPairs PairedBrackets(TextView t) {
  BracketPairs pairs{FindBrackets(u"()", t), {}};
  pairs.partner = PairBrackets(pairs.brackets);
  return pairs;
}

// Check 16: two opening brackets at most one character apart whose inner pair
// closes directly before the outer one, as in ((x+1)) or (+(x+1)), with the
// "=" not inside.
bool HasDoubleParentheses(TextView e) {
  const BracketPairs pairs = PairedBrackets(e);
  const std::vector<Bracket>& b = pairs.brackets;
  const std::size_t equals = e.find(u'=') + 1;  // 1-based; 0 when there is none
  for (std::size_t inner = 1; inner < b.size(); ++inner) {
    const std::size_t outer = inner - 1;
    const std::size_t close = pairs.partner[inner];
    if (!b[outer].opening || !b[inner].opening || close == kNoPartner) continue;
    if (b[inner].position - b[outer].position > 2) continue;
    if (close + 1 >= b.size() || b[close + 1].opening) continue;
    if (b[close + 1].position != b[close].position + 1) continue;
    if (equals >= b[outer].position && equals <= b[close].position) continue;
    return true;
  }
  return false;
}

// The group that opens at bracket k, with every group nested in it masked by
// one "#": only the group's own characters are left to read.
Text MaskedGroup(TextView a, const BracketPairs& pairs, std::size_t k) {
  const std::vector<Bracket>& b = pairs.brackets;
  const std::size_t end = b[pairs.partner[k]].position;
  Text group(1, u'(');
  std::size_t next = k + 1;
  for (std::size_t p = b[k].position + 1; p < end;) {
    if (next < b.size() && b[next].position == p && b[next].opening &&
        pairs.partner[next] != kNoPartner) {
      group += u'#';
      p = b[pairs.partner[next]].position + 1;
      next = pairs.partner[next] + 1;
      continue;
    }
    if (next < b.size() && b[next].position == p) ++next;
    group += a[p - 1];
    ++p;
  }
  return group + u')';
}

// The operations of a masked group once the signs in front of its terms are
// gone: a sign right after the opening bracket, and a sign right after an
// operation (as in 2·-3), do not count.
Text OperationList(TextView group) {
  Text operations;
  std::size_t i = group.size() > 1 && IsSign(group[1]) ? 2 : 1;
  while (i < group.size()) {
    const char16_t c = group[i];
    if (IsOneOf(c, kOperationSigns)) operations += c;
    const bool drops_next = IsOneOf(c, u"+-·:/\\=") && i + 1 < group.size() && IsSign(group[i + 1]);
    i += drops_next ? 2 : 1;
  }
  return operations;
}

// Within one layer only additions and subtractions together, or only one of
// the other operations, may stand.
Refusal CheckOperationKinds(TextView operations) {
  const auto holds = [operations](TextView set) {
    return operations.find_first_of(set) != TextView::npos;
  };
  if (holds(u"+-") && holds(u"·:/\\")) {
    return Refusal::kMixedAddition;
  }
  if (holds(u"·") && holds(u"+-:/\\")) {
    return Refusal::kMixedMultiplication;
  }
  if (holds(u":") && holds(u"+-·/\\")) {
    return Refusal::kMixedDivision;
  }
  if (holds(u"/") && holds(u"+-·:\\")) {
    return Refusal::kMixedPower;
  }
  return Refusal::kNone;
}

// Check 17 on one side: every group of the side in parentheses, the deepest
// layer first and each layer from left to right.
Refusal CheckLayersOfSide(TextView side) {
  const Text a = Joined({u"(", side, u")"});
  const BracketPairs pairs = PairedBrackets(a);
  std::vector<std::vector<std::size_t>> groups_by_layer(1);
  for (std::size_t k = 0; k < pairs.brackets.size(); ++k) {
    const Bracket& bracket = pairs.brackets[k];
    if (!bracket.opening || bracket.layer < 1 || pairs.partner[k] == kNoPartner) continue;
    const std::size_t layer = static_cast<std::size_t>(bracket.layer);
    if (groups_by_layer.size() <= layer) groups_by_layer.resize(layer + 1);
    groups_by_layer[layer].push_back(k);
  }
  for (std::size_t layer = groups_by_layer.size() - 1; layer >= 1; --layer) {
    for (const std::size_t k : groups_by_layer[layer]) {
      const Refusal r = CheckOperationKinds(OperationList(MaskedGroup(a, pairs, k)));
      if (r != Refusal::kNone) return r;
    }
  }
  return Refusal::kNone;
}

}  // namespace

Refusal CheckBracketStructure(const Text& equation) {
  if (HasDoubleParentheses(equation)) return Refusal::kDoubleParentheses;
  for (const TextView side : SidesUnknownFirst(equation)) {
    if (side.empty()) continue;
    if (const Refusal r = CheckLayersOfSide(side); r != Refusal::kNone) return r;
  }
  return Refusal::kNone;
}

}  // namespace jelk
