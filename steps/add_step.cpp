#include "digits/digit_string.h"
#include "steps/direct_value.h"
#include "steps/operation_steps.h"
#include "steps/row_moves.h"

namespace jelk {

Text AddStep(const Text& first, const Text& second, const Text& operation, const Text& sign,
             const Text& placeList, const Text& showPlaceCalculation,
             const Text& showTallyCalculation, const Text& base, const Text& waitingOperands,
             WorkBudget* budget) {
  static_cast<void>(waitingOperands);
  if (Text value; DirectStepValue(first, u'+', second, sign, showPlaceCalculation,
                                  showTallyCalculation, base, budget, value)) {
    return value + u" ";
  }
  StepFrame frame(sign, base, showPlaceCalculation, showTallyCalculation, budget);
  // A digit symbol that has reached the base is carried; a decimal count
  // never is. Below a base of two a carry would never end.
  const int baseValue = frame.BaseValue();
  PlaceRows rows(
      ReadPlaceRows(placeList, budget),
      [baseValue](const PlaceRow& row) {
        return baseValue >= 2 && row.digit.size() == 1 && SymbolValue(row.digit[0]) >= baseValue;
      },
      budget);
  if (frame.ShowPlace()) frame.WriteRowLine(rows, false);

  bool carried = true;
  while (carried) {
    MergeRows(frame, rows, false, operation);
    carried = false;
    // The carry phase visits the rows in order, those it appends included.
    for (PlaceRows::Id id = rows.FirstMarked(); id != PlaceRows::kNone; id = rows.FirstMarked()) {
      RegroupRow(frame, rows, id, false);
      carried = true;
    }
  }
  return FinishStep(frame, rows);
}

}  // namespace jelk
