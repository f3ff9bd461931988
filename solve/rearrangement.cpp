#include "solve/rearrangement.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

#include "digits/digit_string.h"
#include "digits/signs.h"
#include "text/groups.h"
#include "text/notation.h"

namespace jelk {
namespace {

constexpr TextView kSumOperations = u"+-";

// The outermost group of a text: a side's group behind its sign, or the x
// side's group g. The sides of a working form and of every line written from
// it are one group each.
GroupReading ReadOutermostGroup(TextView text) {
  const GroupReader reader(text);
  if (reader.Brackets().empty() || !reader.Brackets().front().opening) return GroupReading();
  return reader.Read(0);
}

// The children of a group written "(" body ")", each with its sign.
std::vector<Child> ListChildren(TextView group) {
  const GroupReading reading = ReadOutermostGroup(group);
  std::vector<Child> children;
  children.reserve(reading.children.size());
  for (std::size_t k = 0; k < reading.children.size(); ++k) {
    Child child;
    if (k > 0) child.operation = reading.operations[k - 1];
    child.group = Text(reading.children[k].Signed(group));
    children.push_back(std::move(child));
  }
  return children;
}

// Whether the body of side's group has two children or more joined only by
// operations.
bool SideJoinedOnlyBy(TextView side, TextView operations) {
  return ReadOutermostGroup(side).JoinedOnlyBy(operations);
}

// Whether each child has a sign and each operation is one of the notation's.
bool IsReadable(const std::vector<Child>& children) {
  for (const Child& child : children) {
    if (!IsSign(CharAt(child.group, 1)) || !IsOneOf(child.operation, kOperationSigns)) return false;
  }
  return true;
}

// The kind of a body: its operation, "+" standing for "+" and "-" both; a
// body of one kind only, or u'\0' when the kinds are mixed.
char16_t KindOf(const std::vector<Child>& children) {
  const auto kind = [](char16_t operation) { return operation == u'-' ? u'+' : operation; };
  const char16_t first = children.size() < 2 ? u'+' : kind(children[1].operation);
  for (std::size_t k = 2; k < children.size(); ++k) {
    if (kind(children[k].operation) != first) return u'\0';
  }
  return first;
}

// A sum: every moved child joins the number side with the inverse operation.
Text SummandsMoved(const PassMove& move, const Text& n) {
  const bool numberIsSum = SideJoinedOnlyBy(n, kSumOperations);
  const char16_t third = numberIsSum ? n.front() : u'+';
  Text terms;
  for (std::size_t k = 0; k < move.children.size(); ++k) {
    if (k == move.xChild) continue;
    const Child& child = move.children[k];
    terms += Text{OtherSign(child.operation), move.sign, third} + child.group;
  }
  return numberIsSum ? n.substr(0, n.size() - 1) + terms + u")" : u"+(" + n + terms + u")";
}

// A product: the number side is divided by the product of the moved factors.
Text FactorsMoved(const PassMove& move, const Text& n) {
  return u"+(" + n + u":+" + MovedFactors(move) + u")";
}

// A quotient, power or root of two children: the other child moves over with
// the inverse operation. An odd power of x equal to a negative n is undone as
// the negative of the root of -n.
Text OtherMoved(const PassMove& move, const Text& n, bool negativeBase) {
  const Text& other = move.children[1 - move.xChild].group;
  if (move.kind == u':') {
    if (move.xChild != 0) return u"+(" + other + u":" + n + u")";
    if (SideJoinedOnlyBy(n, u"·")) return n.substr(0, n.size() - 1) + u"·++" + other + u")";
    return u"+(" + n + u"·+" + other + u")";
  }
  if (move.kind == u'/' && negativeBase) return u"-(" + WithOtherSign(n) + u"\\" + other + u")";
  return u"+(" + n + (move.kind == u'/' ? u"\\" : u"/") + other + u")";
}

// The refusal of a quotient, power or root that a pass cannot undo.
Refusal RefusalOfMove(char16_t kind, const std::vector<Child>& children, std::size_t xChild) {
  if (kind == u'+' || kind == u'·') return Refusal::kNone;
  if (children.size() > 2) return Refusal::kOneDivisionInLayer;
  if (kind == u'/' && xChild != 0) return Refusal::kUnknownAsExponent;
  if (kind == u'\\' && xChild != 0) return Refusal::kUnknownAsRootIndex;
  return Refusal::kNone;
}

// The x side a pass writes: for a sum the x child's operation, the sign and
// the child (three signs in front of its "(", merged later); otherwise the
// sign and the child.
Text XSideAfter(const PassMove& move) {
  const Child& child = move.children[move.xChild];
  if (move.kind == u'+') return Text{child.operation, move.sign} + child.group;
  return move.sign + child.group;
}

// One pass's taking apart of the x side s g: its children, their kind and the
// child that holds x, or the refusal that ends the run.
struct Pass {
  std::vector<Child> children;
  char16_t kind = u'+';
  std::size_t xChild = 0;
  Refusal refusal = Refusal::kNone;
};

// Whether a group is a number written with digits only, whole and odd: +(3),
// -(5.00).
bool IsOddWholeNumber(const Text& group) {
  const std::size_t close = group.size() - 1;
  if (group.size() < 4 || group.find_first_not_of(u"0123456789.", 2) != close) return false;
  const TextView number = TextView(group).substr(2, close - 2);
  return IsWholeNumber(number) && !IsEvenWholeNumber(number);
}

// Whether -(g) may not be undone as (-g): a root is never negative, and
// neither is a power with an even or fractional exponent; only an odd whole
// exponent keeps the sign, -(y/3) being (-y)/3.
bool SignMovesOverFirst(const Pass& pass) {
  if (pass.kind == u'\\') return true;
  return pass.kind == u'/' && !IsOddWholeNumber(pass.children[1 - pass.xChild].group);
}

Pass TakeApart(const Text& g) {
  Pass pass;
  pass.children = ListChildren(g);
  if (pass.children.empty()) {
    if (g != u"(x)") pass.refusal = Refusal::kUnknownNotIsolated;
    return pass;
  }
  const std::vector<Child>& children = pass.children;
  while (pass.xChild < children.size() && children[pass.xChild].group.find(u'x') == Text::npos) {
    ++pass.xChild;
  }
  pass.kind = KindOf(children);
  if (pass.xChild == children.size() || !IsReadable(children) || pass.kind == u'\0') {
    pass.refusal = Refusal::kUnknownNotIsolated;
  } else {
    pass.refusal = RefusalOfMove(pass.kind, children, pass.xChild);
  }
  return pass;
}

// The list being written, with an index of its lines by hash, so that the
// test for a line already written does not search the whole list.
class LineList {
 public:
  LineList(const Text& first, WorkBudget* budget) : budget_(budget) { Add(first); }

  void Append(const Text& line) {
    Add(line);
    ++result_.count;
  }

  void AppendUnlessWritten(const Text& line) {
    const auto [begin, end] = index_.equal_range(Hash(line));
    for (auto it = begin; it != end; ++it) {
      if (result_.lines[it->second] == line) return;
    }
    Append(line);
  }

  // The list becomes the one line; the count stays.
  void ReplaceBy(const Text& line) {
    result_.lines.clear();
    index_.clear();
    Add(line);
  }

  Rearrangement Take() { return std::move(result_); }

 private:
  static std::size_t Hash(const Text& line) { return std::hash<Text>()(line); }

  void Add(const Text& line) {
    Spend(budget_, line.size());
    index_.emplace(Hash(line), result_.lines.size());
    result_.lines.push_back(line);
  }

  WorkBudget* budget_;
  Rearrangement result_;
  std::unordered_multimap<std::size_t, std::size_t> index_;  // hash of a line to its place
};

// Step 6: the signs in front of the x side merge pair by pair, one line each,
// and at least one line is written. Gives false when the line does not begin
// with signs and "(", which would repeat the step for ever.
bool MergeLeadingSigns(Text& line, LineList& list) {
  while (true) {
    const bool merged = IsSign(CharAt(line, 1)) && IsSign(CharAt(line, 2));
    if (merged) line.replace(0, 2, 1, SignProduct(line[0], line[1]));
    list.Append(line);
    if (line.find(u'(') == 1) return true;
    if (!merged) return false;
  }
}

// Step 7: a run of signs before a "(" that does not follow ")" merges pair by
// pair, one line each; an operation followed by a sign stays.
void MergeInnerSigns(Text& line, LineList& list) {
  for (std::ptrdiff_t p = 5; p <= static_cast<std::ptrdiff_t>(line.size()); ++p) {
    if (CharAt(line, p) == u'(' && IsSign(CharAt(line, p - 2)) && IsSign(CharAt(line, p - 1)) &&
        CharAt(line, p - 3) != u')') {
      const std::size_t first = static_cast<std::size_t>(p - 3);
      line.replace(first, 2, 1, SignProduct(line[first], line[first + 1]));
      list.Append(line);
      p -= 2;
    }
  }
}

// The x side's "-" moves to the number side: the line's first sign becomes
// "+" and a "-" goes in after the "=", where it merges with the number side's
// sign; a line for each.
void MoveSignOver(Text& line, LineList& list) {
  const std::size_t equals = line.find(u'=');
  line[0] = u'+';
  line.insert(equals + 1, 1, u'-');
  list.Append(line);
  if (IsSign(CharAt(line, equals + 2)) && IsSign(CharAt(line, equals + 3))) {
    line.replace(equals + 1, 2, 1, SignProduct(line[equals + 1], line[equals + 2]));
  }
  list.Append(line);
}

// Step 8: -(x) becomes +(x) and the number side takes the "-".
void MoveNegativeSign(Text& line, LineList& list, PassObserver* observer) {
  if (!line.starts_with(u"-(x)")) return;
  MoveSignOver(line, list);
  if (observer != nullptr) observer->Negated();
}

bool IsIsolated(const Text& line) { return line.starts_with(u"+(x)="); }

// The line of an even power's other root: the pass's last line with the
// number side's sign swapped, x=-(9\2) after x=9\2.
Text WithSecondValue(const Text& line) {
  const std::size_t equals = line.find(u'=');
  return line.substr(0, equals + 1) + WithOtherSign(line.substr(equals + 1));
}

// The number of parentheses open at the unknown.
long long DepthOfUnknown(TextView side) {
  long long depth = 0;
  for (const char16_t c : side.substr(0, side.find(u'x'))) {
    if (c == u'(') ++depth;
    if (c == u')') --depth;
  }
  return depth;
}

struct Sides {
  Text x;
  Text number;
};

// Splits a line at its "=" into the side holding "x" and the other side.
bool SplitSides(const Text& line, Sides& sides) {
  const std::size_t equals = line.find(u'=');
  if (equals == Text::npos) return false;
  Text left = line.substr(0, equals);
  Text right = line.substr(equals + 1);
  if (left.find(u'x') != Text::npos) {
    sides = Sides{std::move(left), std::move(right)};
  } else if (right.find(u'x') != Text::npos) {
    sides = Sides{std::move(right), std::move(left)};
  } else {
    return false;
  }
  return true;
}

Rearrangement Refused(Refusal refusal) {
  Rearrangement refused;
  refused.refusal = refusal;
  return refused;
}

}  // namespace

Text MovedFactors(const PassMove& move) {
  Text factors;
  for (std::size_t k = 0; k < move.children.size(); ++k) {
    if (k == move.xChild) continue;
    if (!factors.empty()) factors += u'·';
    factors += move.children[k].group;
  }
  return move.children.size() > 2 ? u"(" + factors + u")" : factors;
}

Text NumberSideAfter(const PassMove& move, const Text& n, bool negativeBase) {
  if (move.kind == u'+') return SummandsMoved(move, n);
  if (move.kind == u'·') return FactorsMoved(move, n);
  return OtherMoved(move, n, negativeBase);
}

bool NumberSideComesFirst(const PassMove& move) { return move.kind != u':' || move.xChild == 0; }

Text WithOtherSign(const Text& side) {
  if (side.empty() || !IsSign(side.front())) return u"-(" + side + u")";
  return OtherSign(side.front()) + side.substr(1);
}

Text MergeSignRuns(const Text& side) {
  Text merged;
  merged.reserve(side.size());
  std::size_t k = 0;
  while (k < side.size()) {
    if (!IsSign(side[k])) {
      merged.push_back(side[k++]);
      continue;
    }
    std::size_t end = k;
    while (end < side.size() && IsSign(side[end])) ++end;
    std::size_t first = k;
    if (end < side.size() && side[end] == u'(') {
      if (!merged.empty() && merged.back() == u')') merged.push_back(side[first++]);
      char16_t sign = side[first];
      for (std::size_t j = first + 1; j < end; ++j) sign = SignProduct(sign, side[j]);
      merged.push_back(sign);
    } else {
      merged.append(side, k, end - k);
    }
    k = end;
  }
  return merged;
}

Rearrangement Rearrange(const Text& workingForm, WorkBudget* budget, PassObserver* observer) {
  LineList list(workingForm, budget);
  // The line of the first value: a second value's line may follow it in the
  // list, and the passes go on from it.
  Text current = workingForm;
  bool began = false;
  while (!IsIsolated(current)) {
    Sides sides;
    if (!SplitSides(current, sides)) return Refused(Refusal::kUnknownNotIsolated);
    const char16_t s = sides.x.front();
    const Text g = sides.x.substr(1);
    if (s + g == u"+(x)") {
      current = u"+(x)=" + sides.number;
      list.ReplaceBy(current);
      break;
    }
    const Pass pass = TakeApart(g);
    if (pass.refusal != Refusal::kNone) return Refused(pass.refusal);
    if (observer != nullptr && !began) observer->Began(sides.number);
    began = true;
    if (s == u'-' && SignMovesOverFirst(pass)) {
      // -(x\2)=3 is x\2=-3, not (-x)\2=3: the "-" moves over before the
      // power or root is undone.
      current = u"+" + g + u"=" + sides.number;
      MoveSignOver(current, list);
      if (observer != nullptr) observer->Negated();
      continue;
    }
    PassValues values;
    if (pass.children.empty()) {
      current = s + g + u"=" + sides.number;
    } else {
      const PassMove move{pass.kind, s, pass.children, pass.xChild};
      if (observer != nullptr) values = observer->Moved(move);
      current = XSideAfter(move) + u"=" + NumberSideAfter(move, sides.number, values.negativeBase);
    }
    list.AppendUnlessWritten(current);
    if (!MergeLeadingSigns(current, list)) return Refused(Refusal::kUnknownNotIsolated);
    MergeInnerSigns(current, list);
    MoveNegativeSign(current, list, observer);
    if (values.secondValue) list.Append(WithSecondValue(current));
    // Each pass takes the x side one layer apart; one that does not could
    // repeat for ever.
    if (!IsIsolated(current) && DepthOfUnknown(current) >= DepthOfUnknown(sides.x)) {
      return Refused(Refusal::kUnknownNotIsolated);
    }
  }
  Rearrangement result = list.Take();
  result.isolated = std::move(current);
  return result;
}

}  // namespace jelk
