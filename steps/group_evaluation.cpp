#include "steps/group_evaluation.h"

#include <algorithm>
#include <vector>

#include "digits/digit_string.h"
#include "digits/signs.h"
#include "text/bracket_table.h"
#include "text/notation.h"

namespace jelk {
namespace {

// A child of the group being evaluated: +(12.5) is the sign "+" and the
// digits 12.5.
struct Operand {
  char16_t sign = u'+';
  Text digits;
};

// The group being evaluated: where its "(" stands in the side, its current
// length, and its waiting operands with the operations between them.
struct Group {
  std::size_t open = 0;
  std::size_t length = 0;
  std::vector<Operand> operands;
  std::vector<char16_t> operations;
};

Text SignedNumber(const Operand& operand) { return operand.sign + operand.digits; }

bool IsNumberBody(TextView digits) {
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char16_t c) {
    return c == u'.' || SymbolValue(c) >= 0;
  });
}

// Reads the children of the group whose "(" is brackets[k] into group; gives
// false when the group is not "(" followed by two or more signed number
// groups joined by operations and ")" (a group of one child would make no
// step and so never finish).
bool ReadGroup(const Text& n, const std::vector<Bracket>& brackets, std::size_t k, Group& group) {
  const long long layer = brackets[k].layer;
  group = Group();
  group.open = brackets[k].position - 1;
  std::size_t signAt = group.open + 1;  // where the next child's sign stands
  for (std::size_t j = k + 1; j < brackets.size(); ++j) {
    const Bracket& bracket = brackets[j];
    if (bracket.layer == layer) {  // the group's own ")", right after its last child
      group.length = bracket.position - group.open;
      return group.operands.size() >= 2 && bracket.position - 1 == signAt;
    }
    if (!bracket.opening || j + 1 >= brackets.size() || brackets[j + 1].opening) return false;
    const std::size_t open = bracket.position - 1;
    const std::size_t close = brackets[++j].position - 1;
    if (open != signAt + 1 || !IsSign(n[signAt])) return false;
    const TextView digits = TextView(n).substr(open + 1, close - open - 1);
    if (!IsNumberBody(digits)) return false;
    if (!group.operands.empty()) group.operations.push_back(n[signAt - 1]);
    group.operands.push_back(Operand{n[signAt], Text(digits)});
    // The next child stands after one operation sign.
    if (close + 1 < n.size() && IsOneOf(n[close + 1], kOperationSigns)) {
      signAt = close + 2;
    } else {
      signAt = close + 1;
    }
  }
  return false;
}

// Finds the first group of the layer above the deepest that has children
// and reads it; false when none reads. Sets done when the side is a single
// number group.
bool FindGroup(const Text& side, Group& group, bool& done) {
  const std::vector<Bracket> brackets = FindBrackets(u"()", side);
  long long deepest = 0;
  for (const Bracket& bracket : brackets) deepest = std::max(deepest, bracket.layer);
  done = deepest <= 1;
  if (done) return true;
  std::size_t k = 0;
  while (k < brackets.size() && !(brackets[k].opening && brackets[k].layer == deepest - 1 &&
                                  k + 1 < brackets.size() && brackets[k + 1].opening)) {
    ++k;
  }
  return k < brackets.size() && ReadGroup(side, brackets, k, group);
}

GroupOperation TakeOperation(const Group& group, std::size_t s) {
  GroupOperation operation;
  operation.first = SignedNumber(group.operands[s]);
  operation.second = SignedNumber(group.operands[s + 1]);
  operation.written = group.operations[s];
  operation.last = s + 2 == group.operands.size();
  const Text written(1, operation.written);
  if (IsOneOf(operation.written, u"+-·:")) {
    operation.normalised = Normalise(operation.first, written, operation.second);
  } else {
    operation.normalised = {operation.first, operation.second, written, Text()};
  }
  return operation;
}

// The task as taken from the group and, when normalisation changed it, as
// normalised.
void WriteTask(const GroupOperation& o, GroupWork& work) {
  work.Write(u"+(" + Bracketed(o.first) + o.written + Bracketed(o.second) + u")=");
  const NormalisedOperation& n = o.normalised;
  if (n.operation != Text(1, o.written) || n.first != o.first || n.second != o.second) {
    work.Write(n.sign + u"(" + Bracketed(n.first) + n.operation + Bracketed(n.second) + u")=");
  }
}

// Puts a formed result back: the last as the group's value, any other as the
// first of the operands still waiting. A sign before the group and the sign
// of its value then merge into one.
void PutBack(Text& side, Group& group, std::size_t s, const Text& formed, bool last,
             GroupWork& work) {
  Text replacement;
  if (last) {
    replacement = Bracketed(formed);
  } else {
    group.operands[s + 1] = Operand{formed.front(), formed.substr(1)};
    replacement = u"(";
    for (std::size_t i = s + 1; i < group.operands.size(); ++i) {
      replacement += Bracketed(SignedNumber(group.operands[i]));
      if (i < group.operations.size()) replacement.push_back(group.operations[i]);
    }
    replacement += u")";
  }
  side.replace(group.open, group.length, replacement);
  group.length = replacement.size();
  work.WriteSide(side);
  if (group.open >= 1 && IsSign(side[group.open - 1]) && IsSign(side[group.open])) {
    side.replace(group.open - 1, 2, 1, SignProduct(side[group.open - 1], side[group.open]));
    work.WriteSide(side);
  }
}

}  // namespace

GroupEnd EvaluateGroups(Text& side, GroupWork& work) {
  for (;;) {
    Group group;
    bool done = false;
    if (!FindGroup(side, group, done)) return GroupEnd::kUnreadable;
    if (done) return GroupEnd::kDone;
    for (std::size_t s = 0; s + 1 < group.operands.size(); ++s) {
      const GroupOperation operation = TakeOperation(group, s);
      const char16_t op = operation.Operation();
      work.WriteHeading(op);
      if (work.ShowsWork(op)) WriteTask(operation, work);
      Text value;
      if (!work.Run(operation, value)) return GroupEnd::kEnded;
      if (value == kNoResult) {
        // A group that goes on after a division by zero has no value either,
        // so the evaluation ends at the first "Ingen utfall.".
        side = value;
        work.WriteSide(side);
        return GroupEnd::kDone;
      }
      Text formed;
      if (!work.Form(value, operation.last, formed)) return GroupEnd::kEnded;
      if (work.ShowsWork(op)) {
        work.Write(work.ValueLine(formed));
        work.Write(Text());
      }
      PutBack(side, group, s, formed, operation.last, work);
    }
  }
}

StepResult RunOperationStep(const NormalisedOperation& n, const Text& base, bool showPlace,
                            bool showTally, WorkBudget* budget, LineSink* sink) {
  return RunStep(
      StepTask{
          n.first, n.second, {}, n.operation, n.sign, base, showPlace, showTally, budget, sink},
      [&] { return OperandRows(n.first, n.second, base, budget); });
}

}  // namespace jelk
