#include "steps/direct_value.h"

#include <algorithm>

#include "digits/natural.h"
#include "steps/operation_steps.h"

namespace jelk {

bool DirectStepValue(const Text& first, char16_t operation, const Text& second, const Text& sign,
                     bool showPlace, bool showTally, const Text& base, WorkBudget* budget,
                     Text& value) {
  if (showPlace || showTally || base != u"A") return false;
  DecimalMagnitude a;
  DecimalMagnitude b;
  if (!ReadDecimalMagnitude(first, a) || !ReadDecimalMagnitude(second, b)) return false;
  Natural result;
  std::size_t whole = 0;
  std::size_t fraction = 0;
  if (operation == u'·') {
    // The rows of a product stand from the place of the two first digits
    // together down to that of the two last ones; carries may add places.
    Spend(budget, (a.whole + a.fraction) * (b.whole + b.fraction));
    result = Product(a.digits, b.digits);
    whole = a.whole + b.whole - 1;
    fraction = a.fraction + b.fraction;
  } else {
    // Both operands' places, from the highest of either down to the lowest.
    fraction = std::max(a.fraction, b.fraction);
    whole = std::max(a.whole, b.whole);
    Spend(budget, whole + fraction);
    const Natural x = Shifted(std::move(a.digits), fraction - a.fraction);
    const Natural y = Shifted(std::move(b.digits), fraction - b.fraction);
    if (operation == u'+') {
      result = Sum(x, y);
    } else if (operation == u'-' && Compare(x, y) >= 0) {
      result = Difference(x, y);
    } else {
      return false;
    }
  }
  value = sign;
  AppendNatural(value, result, whole + fraction, fraction);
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
