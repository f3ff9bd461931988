/*
 * Works out a step's value on whole numbers of digits when no line is shown and the base is ten,
 * and otherwise hands the step to the rows. RunStep tries DirectStepValue, which reads both
 * operands and passes them to DirectMagnitude; a false means that the rows are made and moved
 * instead. The digits travel without their point, which is kept as counts of places before and
 * after it.
 */
#include "steps/direct_value.h"

#include <algorithm>
#include <utility>

#include "digits/natural.h"
#include "steps/operation_steps.h"

namespace jelk {

bool DirectMagnitude(DecimalMagnitude a, char16_t operation, DecimalMagnitude b, WorkBudget* budget,
                     DecimalMagnitude& result) {
  if (operation == u'·') {
    // The rows of a product stand from the place of the two first digits
    // together down to that of the two last ones; carries may add places.
    Spend(budget, (a.whole + a.fraction) * (b.whole + b.fraction));
    result.digits = Product(a.digits, b.digits);
    // 0.5 · 10 gets 1 + 2 - 1 = 2 places before the point and 1 after it, so 50 is written 05.0.
    result.whole = a.whole + b.whole - 1;
    result.fraction = a.fraction + b.fraction;
    return true;
  }
  // Both operands' places, from the highest of either down to the lowest.
  const std::size_t fraction = std::max(a.fraction, b.fraction);
  const std::size_t whole = std::max(a.whole, b.whole);
  Spend(budget, whole + fraction);
  // Filling up the shorter fraction lines up the units: 12.5 and 3 become 125 and 30, and their
  // sum 155 is 15.5.
  const Natural x = Shifted(std::move(a.digits), fraction - a.fraction);
  const Natural y = Shifted(std::move(b.digits), fraction - b.fraction);
  if (operation == u'+') {
    result.digits = Sum(x, y);
  } else if (operation == u'-' && Compare(x, y) >= 0) {
    result.digits = Difference(x, y);
  } else {
    return false;
  }
  // A difference keeps the places of the wider operand: 100 - 99 is written 001.
  result.whole = whole;
  result.fraction = fraction;
  return true;
}

bool DirectStepValue(const Text& first, char16_t operation, const Text& second, const Text& sign,
                     bool showPlace, bool showTally, const Text& base, WorkBudget* budget,
                     Text& value) {
  if (showPlace || showTally || base != u"A") return false;
  DecimalMagnitude a;
  DecimalMagnitude b;
  DecimalMagnitude result;
  if (!ReadDecimalMagnitude(first, a) || !ReadDecimalMagnitude(second, b) ||
      !DirectMagnitude(std::move(a), operation, std::move(b), budget, result)) {
    return false;
  }
  // The first write to value, so that each false above leaves it untouched.
  value = sign;
  AppendNatural(value, result.digits, result.whole + result.fraction, result.fraction);
  return true;
}

StepResult RunStep(StepTask task, const std::function<std::vector<PlaceRow>()>& makeRows) {
  const char16_t op = task.operation.empty() ? u'\0' : task.operation[0];
  if (Text value; DirectStepValue(task.first, op, task.second, task.sign, task.showPlace,
                                  task.showTally, task.base, task.budget, value)) {
    return StepResult{std::move(value), {}};
  }
  task.rows = makeRows();
  const auto step = op == u'+' ? AddStep : op == u'-' ? SubtractStep : MultiplyStep;
  return step(std::move(task));
}

}  // namespace jelk
