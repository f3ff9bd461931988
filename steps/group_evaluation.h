// The evaluation loop that the calculation and the division's small
// equations share: the innermost group first, and inside it the operands from
// left to right, two at a time, each pair's result put back into the side and
// the new side written. What differs between the two callers (which lines are
// written, what runs a step, how a result is formed) is a GroupWork.
#pragma once

#include <cstddef>
#include <vector>

#include "digits/signed_operation.h"
#include "steps/operation_steps.h"
#include "text/text.h"

namespace jelk {

// One operation of a group: the operands as signed numbers (+(12.5) is
// +12.5), the operation as written, its normalisation (for "+", "-", "·" and
// ":"; a power or root keeps its operands), and whether it is the group's
// last.
struct GroupOperation {
  Text first;
  Text second;
  char16_t written = u'+';
  NormalisedOperation normalised;
  bool last = false;
  // The tags of the operands (ResultTag), 0 for a number as written.
  std::size_t firstTag = 0;
  std::size_t secondTag = 0;

  char16_t Operation() const {
    return normalised.operation.empty() ? u'\0' : normalised.operation[0];
  }
};

class GroupWork {
 public:
  virtual ~GroupWork() = default;

  // Any line, and the side after a reduction or a sign merge (a counted line).
  virtual void Write(Text line) = 0;
  virtual void WriteSide(const Text& side) = 0;
  // The lines before an operation's task lines.
  virtual void WriteHeading(char16_t operation) = 0;
  // Whether the task, the normalised task and the value of an operation are
  // written.
  virtual bool ShowsWork(char16_t operation) const = 0;
  // Runs the operation, writing its lines; false ends the evaluation.
  virtual bool Run(const GroupOperation& operation, Text& value) = 0;
  // Forms a value to the places of an intermediate or a last result; false
  // ends the evaluation.
  virtual bool Form(const Text& value, bool last, Text& formed) = 0;
  // The line that shows a formed value.
  virtual Text ValueLine(const Text& formed) const = 0;
  // A tag for the value just formed, 0 for none. A tagged value keeps its tag
  // wherever it goes in the side, and the operation that takes it as an
  // operand gets the tag: the calculation follows how exact each value is.
  virtual std::size_t ResultTag() { return 0; }
};

enum class GroupEnd {
  kDone,        // no group is left, or a value was "Ingen utfall."
  kUnreadable,  // a group is not two or more signed numbers joined by operations
  kEnded,       // the work ended it (Run or Form gave false)
};

// Evaluates side group by group until it is a single number group. A side
// may hold values tagged before (ResultTag): numberTags then has a tag for
// each of its number groups from the left, 0 for a number as written.
GroupEnd EvaluateGroups(Text& side, GroupWork& work,
                        const std::vector<std::size_t>& numberTags = {});

// The number groups of a side, such as +(12.5): how many there are.
std::size_t CountNumberGroups(TextView side);

// The step of "+", "-" or "·" on the normalised operands, with their rows;
// its lines go to sink when one is given.
StepResult RunOperationStep(const NormalisedOperation& operation, const Text& base, bool showPlace,
                            bool showTally, WorkBudget* budget, LineSink* sink = nullptr);

}  // namespace jelk
