// The groups of a text: a "(" and the ")" that closes it, with the sign in
// front of the "(", and the groups directly inside it (its children) with the
// operations between them. The rearrangement, the evaluation loop, the
// overview and the bracket checks all read groups here, from one pairing of
// the brackets.
#pragma once

#include <cstddef>
#include <vector>

#include "text/bracket_table.h"
#include "text/text.h"

namespace jelk {

// Where a group stands in its text (0-based positions).
struct Group {
  std::size_t open = 0;   // its "("
  std::size_t close = 0;  // its ")", or the text's length for a group left open
  char16_t sign = u'\0';  // the "+" or "-" directly in front of "(", u'\0' when none

  // Where the group begins: its sign, or its "(" when it has none.
  std::size_t Start() const { return sign == u'\0' ? open : open - 1; }
  // The characters between "(" and ")".
  TextView Body(TextView t) const { return t.substr(open + 1, close - open - 1); }
  // The sign, "(", the body and ")".
  TextView Signed(TextView t) const { return t.substr(Start(), close + 1 - Start()); }
};

// A group read with its children in order; operations[k] stands between
// children[k] and children[k + 1]: the character in front of the later
// child's sign (of its "(" when it has none).
struct GroupReading {
  Group group;
  long long layer = 0;  // 1 for an outermost group
  std::vector<Group> children;
  std::vector<char16_t> operations;

  // Whether there are two children or more and every operation between them
  // is one of operations.
  bool JoinedOnlyBy(TextView operations) const;
};

// A text's groups, read from its brackets paired once (FindBrackets and
// PairBrackets): reading a group walks only its children, so reading every
// group costs as much as the text is long. A bracket that pairs with none is
// no group and no child; it stays a character of the body around it. The
// reader holds a view of the text, which must outlive it.
class GroupReader {
 public:
  explicit GroupReader(TextView t);

  // The brackets in order, with their layers.
  const std::vector<Bracket>& Brackets() const { return brackets_; }
  // The layer of the most deeply nested group, 0 when there is none.
  long long DeepestLayer() const;

  // The group whose "(" is bracket k, an opening bracket.
  GroupReading Read(std::size_t k) const;
  // Every group that closes, the deepest layer first and each layer from
  // left to right.
  std::vector<GroupReading> ReadDeepestFirst() const;

 private:
  Group GroupAt(std::size_t k) const;

  TextView text_;
  std::vector<Bracket> brackets_;
  std::vector<std::size_t> partner_;
};

}  // namespace jelk
