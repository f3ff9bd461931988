// The rearrangement: the unknown is isolated by moving the groups beside the
// group that holds it to the number side, one written line per change.
#pragma once

#include <cstddef>
#include <vector>

#include "messages/refusal.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// A group of a body with the sign in front of it, and the operation between
// it and the group before it ("+" for the first).
struct Child {
  char16_t operation = u'+';
  Text group;
};

// One pass's move: the kind of the x side's body ("+" for a sum, "·", ":",
// "/" or "\"), the x side's sign, the body's children and which of them holds
// the unknown.
struct PassMove {
  char16_t kind = u'+';
  char16_t sign = u'+';
  const std::vector<Child>& children;
  std::size_t xChild = 0;
};

// What the value of the number side decides about a pass's lines.
struct PassValues {
  // An odd whole power of x equals a negative number: the pass writes the
  // negative of the root of its magnitude, -((-n)\c), so that no line takes
  // the root of a negative number.
  bool negativeBase = false;
  // An even whole power of x equals a positive number: its negative root is
  // a value of x too, and a line of its own after the pass states it.
  bool secondValue = false;
};

// The number side that a pass writes for the number side n: the children
// beside the x child moved over with the inverse operation, signs not merged.
Text NumberSideAfter(const PassMove& move, const Text& n, bool negativeBase = false);

// Whether NumberSideAfter writes n before the moved children: everywhere but
// for c:x, whose number side is c:n. The children keep their order.
bool NumberSideComesFirst(const PassMove& move);

// A side written with the other sign in front: +(...) and -(...) swap.
Text WithOtherSign(const Text& side);

// The factors beside the x child of a product: the one factor, or the factors
// joined by "·" in parentheses.
Text MovedFactors(const PassMove& move);

// A number side with every run of signs before a "(" merged as the lines of
// the rearrangement merge them (an operation after ")" stays).
Text MergeSignRuns(const Text& side);

// Follows what each pass does to the number side, for a reader that needs its
// values along the way (the solution set), and tells the pass what those
// values decide about its lines.
class PassObserver {
 public:
  virtual ~PassObserver() = default;
  // The number side before the first pass.
  virtual void Began(const Text& numberSide) = 0;
  virtual PassValues Moved(const PassMove& move) = 0;
  // The x side's "-" moved over: the number side changed its sign.
  virtual void Negated() = 0;
};

struct Rearrangement {
  std::vector<Text> lines;           // the list; its first line is the working form
  Text isolated;                     // the line +(x)=N of the first value, which the
                                     // calculation evaluates: the last line, unless a
                                     // second value's line follows it
  long long count = 0;               // lines appended after the first
  Refusal refusal = Refusal::kNone;  // not kNone: the run ends with its message
};

// Rearranges a working form until its line begins with +(x). Every line
// written is spent on the budget by its length. A "-" in front of a root, or of
// a power whose exponent is not an odd whole number, moves to the number side
// in lines of its own before the power or root is undone: -(x\2) is not
// (-x)\2, as -(x·2) is (-x)·2. Without an observer no pass knows a value: an
// odd power is undone by the root of the number side as it stands, and no
// second value's line is written.
Rearrangement Rearrange(const Text& workingForm, WorkBudget* budget = nullptr,
                        PassObserver* observer = nullptr);

}  // namespace jelk
