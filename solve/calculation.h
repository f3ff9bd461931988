// The calculation: the number side of the last rearrangement line evaluated
// group by group, innermost first, two operands at a time, every state of the
// number side written as a line.
#pragma once

#include <vector>

#include "messages/refusal.h"
#include "options/solve_options.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

struct Calculation {
  enum class Kind {
    kDone,     // lines, count and result line
    kMessage,  // the run ends with the refusal's message
    kStop,     // the division step stopped with its own refusal
  };

  Kind kind = Kind::kDone;
  std::vector<Text> lines;           // the calculation list; its last line is the value of x
  long long count = 0;               // "Mengde regninger"
  Text resultLine;                   // the x side, "=" and the last line
  Refusal refusal = Refusal::kNone;  // kMessage, kStop: why; a side outside the
                                     // working form's grammar is kUnreadableSide
};

// Evaluates the number side of a line +(x)=N. Every line written is spent on
// the budget by its length; the steps spend their own work.
Calculation Calculate(const Text& lastLine, const SolveOptions& options,
                      WorkBudget* budget = nullptr);

}  // namespace jelk
