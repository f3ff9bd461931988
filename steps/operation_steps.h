// The written operation steps: one addition, subtraction or multiplication of
// two magnitudes digit by digit at their places, and the tally step on single
// digits. Each gives its value, one blank and its calculation lines (each
// followed by "#").
#pragma once

#include <vector>

#include "steps/place_rows.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// TallyStep(+5, "+", +3) is "+8 " followed by its lines.
Text TallyStep(const Text& a, const Text& op, const Text& b);

// The nine arguments: first and second operand (magnitudes signed "+"), the
// operation, the result sign, the place list, the two show flags ("1"/"0"),
// the base symbol and the waiting operands. The budget, when given, counts
// the work done and the lines written.
Text AddStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
             const Text& placeList, const Text& showPlaceCalculation,
             const Text& showTallyCalculation, const Text& base, const Text& waitingOperands,
             WorkBudget* budget = nullptr);
Text SubtractStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
                  const Text& placeList, const Text& showPlaceCalculation,
                  const Text& showTallyCalculation, const Text& base, const Text& waitingOperands,
                  WorkBudget* budget = nullptr);
Text MultiplyStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
                  const Text& placeList, const Text& showPlaceCalculation,
                  const Text& showTallyCalculation, const Text& base, const Text& waitingOperands,
                  WorkBudget* budget = nullptr);

// What a step gives: its value (sign and digits) and its calculation lines,
// each followed by "#".
struct StepResult {
  Text value;
  Text lines;
};

// What a step is given: two magnitudes signed "+" with a row per digit of
// each (the first operand's rows first), the operation as written, the
// result sign, the base symbol, whether its place and tally lines are
// written, and the budget that counts its work and lines.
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
};

StepResult AddRows(StepTask task);
StepResult SubtractRows(StepTask task);
StepResult MultiplyRows(StepTask task);

// The rows of two signed operands, one per digit of the first and then of
// the second, as BuildPlaceList writes them. They are spent on the budget by
// the length of that list, as reading it back would be.
std::vector<PlaceRow> OperandRows(const Text& first, const Text& second, const Text& base,
                                  WorkBudget* budget = nullptr);

// The place list of two signed operands: one row per digit of the first and
// then of the second, column 1 base "/" exponent, column 2 the digit.
// BuildPlaceList(+12, +3, A) is #1,1¤A/1#2,1¤A/0#3,1¤A/0#1,2¤1#2,2¤2#3,2¤3#.
Text BuildPlaceList(const Text& first, const Text& second, const Text& base);

}  // namespace jelk
