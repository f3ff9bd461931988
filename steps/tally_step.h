// The tally step as the operation steps run it: with its calculation text
// when that is shown, or as a value found by counting alone, so that no
// stroke text is built for lines that nobody reads.
#pragma once

#include <vector>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// How a tally writes its value: as a digit symbol up to eighteen where the
// operation allows it, or always as a decimal count (the additions inside a
// multiplication).
enum class TallyCount { kDigit, kDecimal };

// A tally's value (sign and digits) and its calculation lines: an empty line,
// the task, the strokes, the value, and an empty line.
struct TallyResult {
  Text value;
  std::vector<Text> lines;
};

// The tally of a OP b, its strokes counted on the budget before they are built.
TallyResult Tally(const Text& a, const Text& op, const Text& b, TallyCount count,
                  WorkBudget* budget = nullptr);

// The value of the tally alone, without its lines.
Text TallyValue(const Text& a, const Text& op, const Text& b, TallyCount count, WorkBudget* budget);

}  // namespace jelk
