// Checks 16 and 17: the bracket structure as a whole. A group may not be
// wrapped a second time for nothing, and the operations that stand in one
// layer of a group must be of one kind.
//
// Both checks read the groups from one pairing of the brackets, so that a
// long pasted equation is checked in time proportional to its length. After
// checks 6 and 12 every side is properly nested, so every bracket pairs.
#include <cstddef>

#include "checks/check_equation.h"
#include "checks/equation_parts.h"
#include "digits/signs.h"
#include "text/groups.h"

namespace jelk {
namespace {

// Check 16: a group whose only child opens at most one character after the
// group's "(" and closes directly before its ")", as in ((x+1)) or
// (+(x+1)), with the "=" not inside.
bool HasDoubleParentheses(TextView e) {
  const std::size_t equals = e.find(u'=');
  for (const GroupReading& reading : GroupReader(e).ReadDeepestFirst()) {
    if (reading.children.empty()) continue;
    const Group& outer = reading.group;
    const Group& inner = reading.children.front();
    if (inner.open - outer.open > 2 || inner.close + 1 != outer.close) continue;
    if (equals != TextView::npos && equals >= outer.open && equals <= inner.close) continue;
    return true;
  }
  return false;
}

// The group with every group nested in it masked by one "#": only the
// group's own characters are left to read.
Text MaskedGroup(TextView a, const GroupReading& reading) {
  Text group(1, u'(');
  std::size_t p = reading.group.open + 1;
  for (const Group& child : reading.children) {
    group.append(a.substr(p, child.open - p));
    group += u'#';
    p = child.close + 1;
  }
  group.append(a.substr(p, reading.group.close - p));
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
  for (const GroupReading& reading : GroupReader(a).ReadDeepestFirst()) {
    const Refusal r = CheckOperationKinds(OperationList(MaskedGroup(a, reading)));
    if (r != Refusal::kNone) return r;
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
