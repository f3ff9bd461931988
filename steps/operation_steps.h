// The written operation steps: one addition, subtraction or multiplication of
// two magnitudes digit by digit at their places. Each gives its value and its
// calculation lines.
#pragma once

#include <functional>
#include <vector>

#include "steps/place_rows.h"
#include "text/line_sink.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// What a step gives: its value (sign and digits) and its calculation lines,
// unless they went to the task's sink.
struct StepResult {
  Text value;
  std::vector<Text> lines;
};

// What a step is given: two magnitudes signed "+" with a row per digit of
// each (the first operand's rows first), the operation as written, the
// result sign, the base symbol, whether its place and tally lines are
// written, the budget that counts its work and lines, and where the lines go
// as they are written (none: into the result).
struct StepTask {
  Text first;
  Text second;
  std::vector<PlaceRow> rows;
  Text operation;
  Text sign;
  Text base;
  bool showPlace = false;
  bool showTally = false;
  WorkBudget* budget = nullptr;
  LineSink* sink = nullptr;
};

StepResult AddStep(StepTask task);
StepResult SubtractStep(StepTask task);
StepResult MultiplyStep(StepTask task);

// The step of the task's operation ("+", "-" or "·"): its value worked out on
// the digits where no line is shown (DirectStepValue), otherwise by the rows
// that makeRows gives, which are made only then.
StepResult RunStep(StepTask task, const std::function<std::vector<PlaceRow>()>& makeRows);

// The rows of two signed operands, one per digit of the first and then of
// the second. They are spent on the budget by the length of their place list
// (the cells "#" row "," column "¤" value of both columns, and a closing "#"),
// as reading that list back would be.
std::vector<PlaceRow> OperandRows(const Text& first, const Text& second, const Text& base,
                                  WorkBudget* budget = nullptr);

}  // namespace jelk
