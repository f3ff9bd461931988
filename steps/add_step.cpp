#include <utility>

#include "digits/digit_string.h"
#include "steps/operation_steps.h"
#include "steps/row_moves.h"

namespace jelk {

StepResult AddStep(StepTask task) {
  StepFrame frame(task);
  // A digit symbol that has reached the base is carried; a decimal count
  // never is. Below a base of two a carry would never end.
  const int baseValue = frame.BaseValue();
  PlaceRows rows(
      std::move(task.rows),
      [baseValue](const PlaceRow& row) {
        return baseValue >= 2 && row.digit.size() == 1 && SymbolValue(row.digit[0]) >= baseValue;
      },
      task.budget, frame.RowForm());
  if (frame.ShowPlace()) frame.WriteRowLine(rows, false);

  bool carried = true;
  while (carried) {
    MergeRows(frame, rows, false, task.operation);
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
