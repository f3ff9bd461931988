#include "steps/operation_steps.h"
#include "steps/row_moves.h"

namespace jelk {
namespace {

// S "(" the first operand's terms, then either "-+(" the second's terms joined
// by "+" "))" (grouped), or "-" and the second's terms joined by "-" ")".
void WriteOpeningLine(StepFrame& frame, const std::vector<PlaceRow>& rows, std::size_t firstCount,
                      bool grouped) {
  Text& out = frame.OpenLine(rows.size() * kShortestRowTerm);
  out += u'(';
  for (std::size_t k = 0; k < firstCount && k < rows.size(); ++k) {
    AppendRowTerm(out, rows[k], k == 0, false);
  }
  if (grouped) out += u"-+(";
  for (std::size_t k = firstCount; k < rows.size(); ++k) {
    if (!grouped) out += u'-';
    AppendRowTerm(out, rows[k], !grouped || k == firstCount, false);
  }
  out += grouped ? u"))" : u")";
  frame.CloseLine();
}

}  // namespace

StepResult SubtractStep(StepTask task) {
  StepFrame frame(task);
  // The first operand's rows count positive, the second's negative.
  std::vector<PlaceRow> operands = std::move(task.rows);
  const std::size_t firstCount = OperandDigitCount(task.first);
  for (std::size_t k = firstCount; k < operands.size(); ++k) operands[k].sign = u'-';
  if (frame.ShowPlace()) {
    if (task.second.size() > 2) WriteOpeningLine(frame, operands, firstCount, true);
    WriteOpeningLine(frame, operands, firstCount, false);
  }

  PlaceRows rows(
      std::move(operands), [](const PlaceRow& row) { return row.sign == u'-' && row.value > 0; },
      task.budget, frame.RowForm());
  for (;;) {
    MergeRows(frame, rows, true, Text());
    // One borrow, for the first negative row that is not zero, then merge again.
    const PlaceRows::Id borrowed = rows.FirstMarked();
    if (borrowed == PlaceRows::kNone) break;
    RegroupRow(frame, rows, borrowed, true);
  }
  if (frame.ShowTally()) {
    for (PlaceRows::Id id = rows.First(); id != PlaceRows::kNone; id = rows.Next(id)) {
      if (rows.At(id).sign == u'-') {
        frame.WriteRowLine(rows, false);
        break;
      }
    }
  }
  return FinishStep(frame, rows);
}

}  // namespace jelk
