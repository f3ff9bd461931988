/*
 * Turns the bracket pairing of one text into groups with their children. The constructor finds and
 * pairs the brackets once; afterwards the methods work on bracket indices, with brackets_ and
 * partner_ running in parallel. GroupAt makes a single group from an index, Read adds the children
 * by going from partner to partner, and ReadDeepestFirst sorts the closed groups by layer and
 * calls Read on each.
 */
#include "text/groups.h"

#include <algorithm>

#include "text/notation.h"

namespace jelk {

bool GroupReading::JoinedOnlyBy(TextView allowed) const {
  // With fewer than two children operations is empty and all_of would be true, so the count is
  // tested first.
  return children.size() >= 2 && std::all_of(operations.begin(), operations.end(),
                                             [allowed](char16_t c) { return IsOneOf(c, allowed); });
}

// partner_ is built from brackets_, so brackets_ must stay declared before it in the class.
GroupReader::GroupReader(TextView t)
    : text_(t), brackets_(FindBrackets(u"()", t)), partner_(PairBrackets(brackets_)) {}

long long GroupReader::DeepestLayer() const {
  long long deepest = 0;
  for (const Bracket& bracket : brackets_) {
    if (bracket.opening) deepest = std::max(deepest, bracket.layer);
  }
  return deepest;
}

Group GroupReader::GroupAt(std::size_t k) const {
  Group group;
  // Bracket positions count from 1, a group's from 0.
  group.open = brackets_[k].position - 1;
  group.close = partner_[k] == kNoPartner ? text_.size() : brackets_[partner_[k]].position - 1;
  const char16_t before = group.open > 0 ? text_[group.open - 1] : u'\0';
  if (IsOneOf(before, kSigns)) group.sign = before;
  return group;
}

GroupReading GroupReader::Read(std::size_t k) const {
  GroupReading reading{GroupAt(k), brackets_[k].layer, {}, {}};
  const std::size_t end = partner_[k] == kNoPartner ? brackets_.size() : partner_[k];
  // A child's own brackets are stepped over by its partner, so only the
  // children themselves are visited.
  for (std::size_t j = k + 1; j < end;) {
    if (!brackets_[j].opening || partner_[j] >= end) {
      ++j;
      continue;
    }
    const Group child = GroupAt(j);
    if (!reading.children.empty()) {
      // In "+(4)-+(5)" the second child starts at its "+", so the "-" before that is recorded.
      reading.operations.push_back(child.Start() > 0 ? text_[child.Start() - 1] : u'\0');
    }
    reading.children.push_back(child);
    j = partner_[j] + 1;
  }
  return reading;
}

std::vector<GroupReading> GroupReader::ReadDeepestFirst() const {
  std::vector<std::vector<std::size_t>> byLayer(static_cast<std::size_t>(DeepestLayer()));
  for (std::size_t k = 0; k < brackets_.size(); ++k) {
    const Bracket& bracket = brackets_[k];
    // Layers count from 1, so a lower one would give no valid index below.
    if (!bracket.opening || bracket.layer < 1 || partner_[k] == kNoPartner) continue;
    byLayer[static_cast<std::size_t>(bracket.layer - 1)].push_back(k);
  }
  std::vector<GroupReading> readings;
  for (std::size_t layer = byLayer.size(); layer-- > 0;) {
    for (const std::size_t k : byLayer[layer]) readings.push_back(Read(k));
  }
  return readings;
}

}  // namespace jelk
