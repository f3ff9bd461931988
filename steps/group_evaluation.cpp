#include "steps/group_evaluation.h"

#include <algorithm>
#include <vector>

#include "digits/digit_string.h"
#include "digits/signs.h"
#include "text/groups.h"
#include "text/notation.h"

namespace jelk {
namespace {

// A child of the group being evaluated: +(12.5) is the sign "+" and the
// digits 12.5.
struct Operand {
  char16_t sign = u'+';
  Text digits;
  std::size_t tag = 0;
};

// A tagged value that stands in the side as a number group, by the position
// of its "(".
struct PlacedResult {
  std::size_t open = 0;
  std::size_t tag = 0;
};
using PlacedResults = std::vector<PlacedResult>;

std::size_t TagAt(const PlacedResults& placed, std::size_t open) {
  for (const PlacedResult& result : placed) {
    if (result.open == open) return result.tag;
  }
  return 0;
}

// The side's units from `at` over `length` became `replacement` units: the
// results inside are gone, and those after move.
void Replaced(PlacedResults& placed, std::size_t at, std::size_t length, std::size_t replacement) {
  std::erase_if(placed,
                [&](const PlacedResult& r) { return r.open >= at && r.open < at + length; });
  for (PlacedResult& result : placed) {
    if (result.open >= at + length) result.open = result.open - length + replacement;
  }
}

// The group being evaluated: where its "(" stands in the side, its current
// length, and its waiting operands with the operations between them.
struct EvaluatedGroup {
  std::size_t open = 0;
  std::size_t length = 0;
  std::vector<Operand> operands;
  std::vector<char16_t> operations;
};

Text SignedNumber(const Operand& operand) { return operand.sign + operand.digits; }

bool IsNumberBody(TextView digits) {
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char16_t c) {
    return c == u'.' || (c >= u'0' && c <= u'9') || SymbolValue(c) >= 0;
  });
}

// Takes the operands of a group read from the side; gives false when the
// group is not "(" followed by two or more signed number groups joined by
// operations and ")" (a group of one child would make no step and so never
// finish).
bool TakeOperands(TextView side, const GroupReading& reading, const PlacedResults& placed,
                  EvaluatedGroup& group) {
  group = EvaluatedGroup();
  group.open = reading.group.open;
  group.length = reading.group.close + 1 - reading.group.open;
  std::size_t signAt = group.open + 1;  // where the next child's sign stands
  for (std::size_t k = 0; k < reading.children.size(); ++k) {
    const Group& child = reading.children[k];
    const TextView digits = child.Body(side);
    if (child.open != signAt + 1 || child.sign == u'\0' || !IsNumberBody(digits)) return false;
    if (k > 0) group.operations.push_back(reading.operations[k - 1]);
    group.operands.push_back(
        Operand{child.sign, Text(digits), placed.empty() ? 0 : TagAt(placed, child.open)});
    // The next child stands after one operation sign.
    const bool operationFollows =
        IsOneOf(CharAt(side, static_cast<std::ptrdiff_t>(child.close) + 2), kOperationSigns);
    signAt = child.close + (operationFollows ? 2 : 1);
  }
  return group.operands.size() >= 2 && reading.group.close == signAt && signAt < side.size();
}

// Finds the first group of the layer above the deepest that has children
// and takes its operands; false when they do not read. Sets done when the
// side is a single number group.
bool FindGroup(const Text& side, const PlacedResults& placed, EvaluatedGroup& group, bool& done) {
  const GroupReader reader(side);
  const std::vector<Bracket>& brackets = reader.Brackets();
  const long long deepest = reader.DeepestLayer();
  done = deepest <= 1;
  if (done) return true;
  std::size_t k = 0;
  while (k < brackets.size() && !(brackets[k].opening && brackets[k].layer == deepest - 1 &&
                                  k + 1 < brackets.size() && brackets[k + 1].opening)) {
    ++k;
  }
  return k < brackets.size() && TakeOperands(side, reader.Read(k), placed, group);
}

GroupOperation TakeOperation(const EvaluatedGroup& group, std::size_t s) {
  GroupOperation operation;
  operation.first = SignedNumber(group.operands[s]);
  operation.second = SignedNumber(group.operands[s + 1]);
  operation.written = group.operations[s];
  operation.last = s + 2 == group.operands.size();
  operation.firstTag = group.operands[s].tag;
  operation.secondTag = group.operands[s + 1].tag;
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
void PutBack(Text& side, EvaluatedGroup& group, std::size_t s, const Text& formed, bool last,
             std::size_t tag, PlacedResults& placed, GroupWork& work) {
  Text replacement;
  if (last) {
    replacement = Bracketed(formed);
  } else {
    group.operands[s + 1] = Operand{formed.front(), formed.substr(1), tag};
    replacement = u"(";
    for (std::size_t i = s + 1; i < group.operands.size(); ++i) {
      replacement += Bracketed(SignedNumber(group.operands[i]));
      if (i < group.operations.size()) replacement.push_back(group.operations[i]);
    }
    replacement += u")";
  }
  side.replace(group.open, group.length, replacement);
  if (!placed.empty()) Replaced(placed, group.open, group.length, replacement.size());
  // The value's "(" follows its sign.
  if (last && tag != 0) placed.push_back(PlacedResult{group.open + 1, tag});
  group.length = replacement.size();
  work.WriteSide(side);
  if (group.open >= 1 && IsSign(side[group.open - 1]) && IsSign(side[group.open])) {
    side.replace(group.open - 1, 2, 1, SignProduct(side[group.open - 1], side[group.open]));
    if (!placed.empty()) Replaced(placed, group.open - 1, 2, 1);
    work.WriteSide(side);
  }
}

// A number group's "(" is followed by a digit; any other group's by a sign.
bool OpensNumberGroup(TextView side, std::size_t k) {
  return side[k] == u'(' && k + 1 < side.size() && !IsSign(side[k + 1]) && side[k + 1] != u'(';
}

// The tags of the side's number groups placed where each stands.
PlacedResults PlacedTags(TextView side, const std::vector<std::size_t>& numberTags) {
  PlacedResults placed;
  std::size_t number = 0;
  for (std::size_t k = 0; k < side.size() && number < numberTags.size(); ++k) {
    if (!OpensNumberGroup(side, k)) continue;
    if (numberTags[number] != 0) placed.push_back(PlacedResult{k, numberTags[number]});
    ++number;
  }
  return placed;
}

}  // namespace

std::size_t CountNumberGroups(TextView side) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < side.size(); ++k) count += OpensNumberGroup(side, k) ? 1 : 0;
  return count;
}

GroupEnd EvaluateGroups(Text& side, GroupWork& work, const std::vector<std::size_t>& numberTags) {
  PlacedResults placed = PlacedTags(side, numberTags);
  for (;;) {
    EvaluatedGroup group;
    bool done = false;
    if (!FindGroup(side, placed, group, done)) return GroupEnd::kUnreadable;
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
      PutBack(side, group, s, formed, operation.last, work.ResultTag(), placed, work);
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
