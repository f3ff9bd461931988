// The operation steps in their text form: nine texts in, the value, one blank
// and the calculation lines out. The core calls the steps with their rows.
#include <utility>

#include "options/option_table.h"
#include "steps/direct_value.h"
#include "steps/operation_steps.h"

namespace jelk {
namespace {

// Shared by the three steps below, which differ only in the function they pass. The step function
// is also what the operation sign is derived from.
Text RunOnPlaceList(StepResult (*step)(StepTask), const Text& first, const Text& second,
                    const Text& operation, const Text& sign, const Text& placeList,
                    const Text& showPlaceCalculation, const Text& showTallyCalculation,
                    const Text& base, WorkBudget* budget) {
  // Whatever is neither AddRows nor SubtractRows counts as multiplication, so a further step would
  // need its own case here.
  const char16_t op = step == AddRows ? u'+' : step == SubtractRows ? u'-' : u'·';
  const bool showPlace = ReadFlag(showPlaceCalculation);
  const bool showTally = ReadFlag(showTallyCalculation);
  // When the value can be had directly, the place list is not even read. The blank still follows
  // the value, so the result keeps its form with no lines behind it.
  if (Text value;
      DirectStepValue(first, op, second, sign, showPlace, showTally, base, budget, value)) {
    return value + u" ";
  }
  // The task names no sink, so the frame collects the lines itself and they come back with the
  // result. The same budget pays for reading the list and for the step.
  StepResult result = step(StepTask{first, second, ReadPlaceRows(placeList, budget), operation,
                                    sign, base, showPlace, showTally, budget});
  // The lines can be long: the value goes in front of them in place.
  result.lines.insert(0, result.value + u" ");
  return std::move(result.lines);
}

}  // namespace

// The last text is taken only to keep the nine-text form and is not read. The operation is handed
// on as text next to the sign that RunOnPlaceList derives.
Text AddStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
             const Text& placeList, const Text& showPlaceCalculation,
             const Text& showTallyCalculation, const Text& base, const Text& /*waitingOperands*/,
             WorkBudget* budget) {
  return RunOnPlaceList(AddRows, first, second, operation, sign, placeList, showPlaceCalculation,
                        showTallyCalculation, base, budget);
}

// The sign is that of the result and comes from the caller; the frame puts it in front of the
// value and of each line.
Text SubtractStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
                  const Text& placeList, const Text& showPlaceCalculation,
                  const Text& showTallyCalculation, const Text& base,
                  const Text& /*waitingOperands*/, WorkBudget* budget) {
  return RunOnPlaceList(SubtractRows, first, second, operation, sign, placeList,
                        showPlaceCalculation, showTallyCalculation, base, budget);
}

// The place list must already hold the rows to work on, as both operands are passed along beside
// it and not turned into rows here.
Text MultiplyStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
                  const Text& placeList, const Text& showPlaceCalculation,
                  const Text& showTallyCalculation, const Text& base,
                  const Text& /*waitingOperands*/, WorkBudget* budget) {
  return RunOnPlaceList(MultiplyRows, first, second, operation, sign, placeList,
                        showPlaceCalculation, showTallyCalculation, base, budget);
}

}  // namespace jelk
