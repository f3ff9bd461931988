// The rearrangement: the unknown is isolated by moving the groups beside the
// group that holds it to the number side, one written line per change.
#pragma once

#include <vector>

#include "messages/refusal.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

struct Rearrangement {
  std::vector<Text> lines;           // the list; its first line is the working form
  long long count = 0;               // lines appended after the first
  Refusal refusal = Refusal::kNone;  // not kNone: the run ends with its message
};

// Rearranges a working form until its line begins with +(x). Every line
// written is spent on the budget by its length.
Rearrangement Rearrange(const Text& workingForm, WorkBudget* budget = nullptr);

}  // namespace jelk
