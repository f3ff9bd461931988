#include "testing/text_forms.h"

#include <map>
#include <set>
#include <utility>

#include "digits/digit_string.h"
#include "division/division_step.h"
#include "division/expression_evaluation.h"
#include "options/solve_settings.h"
#include "steps/operation_steps.h"
#include "steps/tally_step.h"
#include "text/cell_list.h"

namespace jelk {
namespace {

// The step on its place list; the operation it runs is its own.
Text RunOnPlaceList(StepResult (*step)(StepTask), const Text& first, const Text& second,
                    const Text& sign, const Text& placeList, const Text& showPlaceCalculation,
                    const Text& showTallyCalculation, const Text& base, WorkBudget* budget) {
  const Text op = step == AddStep ? u"+" : step == SubtractStep ? u"-" : u"·";
  StepTask task{first,
                second,
                {},
                op,
                sign,
                base,
                ReadFlag(showPlaceCalculation),
                ReadFlag(showTallyCalculation),
                budget};
  const StepResult result =
      RunStep(std::move(task), [&] { return ReadPlaceRows(placeList, budget); });
  return result.value + u" " + LinesText(result.lines);
}

void AppendCell(Text& list, std::size_t row, int column, TextView value) {
  list += u'#';
  list += DecimalText(static_cast<long long>(row));
  list += column == 1 ? u",1" : u",2";
  list += kCellMark;
  list += value;
}

}  // namespace

Text LinesText(const std::vector<Text>& lines) {
  Text out;
  for (const Text& line : lines) out += line + u"#";
  return out;
}

Text TallyStepText(const Text& a, const Text& op, const Text& b, WorkBudget* budget) {
  const bool count = op == kCountAddition;
  const TallyResult tally = Tally(a, count ? Text(u"+") : op, b,
                                  count ? TallyCount::kDecimal : TallyCount::kDigit, budget);
  return tally.value + u" " + LinesText(tally.lines);
}

Text AddStepText(const Text& first, const Text& second, const Text& /*operation*/, const Text& sign,
                 const Text& placeList, const Text& showPlaceCalculation,
                 const Text& showTallyCalculation, const Text& base, const Text& /*waiting*/,
                 WorkBudget* budget) {
  return RunOnPlaceList(AddStep, first, second, sign, placeList, showPlaceCalculation,
                        showTallyCalculation, base, budget);
}

Text SubtractStepText(const Text& first, const Text& second, const Text& /*operation*/,
                      const Text& sign, const Text& placeList, const Text& showPlaceCalculation,
                      const Text& showTallyCalculation, const Text& base, const Text& /*waiting*/,
                      WorkBudget* budget) {
  return RunOnPlaceList(SubtractStep, first, second, sign, placeList, showPlaceCalculation,
                        showTallyCalculation, base, budget);
}

Text MultiplyStepText(const Text& first, const Text& second, const Text& /*operation*/,
                      const Text& sign, const Text& placeList, const Text& showPlaceCalculation,
                      const Text& showTallyCalculation, const Text& base, const Text& /*waiting*/,
                      WorkBudget* budget) {
  return RunOnPlaceList(MultiplyStep, first, second, sign, placeList, showPlaceCalculation,
                        showTallyCalculation, base, budget);
}

Text BuildPlaceList(const Text& first, const Text& second, const Text& base) {
  const std::vector<PlaceRow> rows = OperandRows(first, second, base);
  Text list;
  for (std::size_t k = 0; k < rows.size(); ++k) AppendCell(list, k + 1, 1, rows[k].place);
  for (std::size_t k = 0; k < rows.size(); ++k) AppendCell(list, k + 1, 2, rows[k].digit);
  return list.empty() ? list : list + u"#";
}

std::vector<PlaceRow> ReadPlaceRows(const Text& placeList, WorkBudget* budget) {
  Spend(budget, placeList.size());
  std::map<long long, std::pair<Text, Text>> cells;  // row number to place and digit
  std::set<std::pair<long long, long long>> seen;    // the first cell of a key counts
  for (Cell& cell : ParseCells(placeList)) {
    if ((cell.column != 1 && cell.column != 2) || !seen.emplace(cell.row, cell.column).second) {
      continue;
    }
    auto& [place, digit] = cells[cell.row];
    (cell.column == 1 ? place : digit) = std::move(cell.value);
  }
  std::vector<PlaceRow> rows;
  rows.reserve(cells.size());
  for (auto& [number, row] : cells)
    rows.push_back(MakeRow(std::move(row.first), std::move(row.second)));
  return rows;
}

Text EvaluateExpressionText(const Text& equation, const Text& base, const Text& places,
                            const Text& /*finalPlaces*/, const Text& showPlaceCalculation,
                            const Text& showTallyCalculation, WorkBudget* budget) {
  long long m = 0;
  ReadWholeNumber(places, m);
  const Evaluation evaluation =
      EvaluateExpression(equation, base, m, ReadFlag(showPlaceCalculation),
                         ReadFlag(showTallyCalculation), true, budget);
  return evaluation.value + u" " + LinesText(evaluation.lines) + u" " +
         DecimalText(evaluation.count);
}

Text DivideStepText(const Text& dividend, const Text& divisor, const Text& operation,
                    const Text& sign, const Text& /*placeList*/, const Text& /*base*/,
                    const Text& /*waitingOperands*/, const Text& showPlaceCalculation,
                    const Text& showTallyCalculation, const Text& showApproximation,
                    const Text& roundApproximation, const Text& largestPlace,
                    const Text& smallestPlace, const Text& placeCount,
                    const Text& intermediatePlaces, const Text& finalPlaces, const Text& lineCount,
                    Text* stopMessage, WorkBudget* budget) {
  SolveOptions options;
  options.showPlaceCalculation = showPlaceCalculation;
  options.showTallyCalculation = showTallyCalculation;
  options.showApproximation = showApproximation;
  options.roundApproximation = roundApproximation;
  options.largestPlace = largestPlace;
  options.smallestPlace = smallestPlace;
  options.placeCount = placeCount;
  options.intermediatePlaces = intermediatePlaces;
  options.finalPlaces = finalPlaces;
  long long count = 0;
  ReadDecimal(lineCount, count);
  const QuotientOutcome outcome =
      DivideMagnitudes(dividend, divisor, operation, sign, ReadSettings(options), count, budget);
  if (outcome.kind != QuotientOutcome::Kind::kValue) {
    if (stopMessage != nullptr) *stopMessage = Text(RefusalText(outcome.refusal));
    return u"Stogging";
  }
  return outcome.value + u"&" + LinesText(outcome.trail) + u"&" + DecimalText(outcome.count);
}

}  // namespace jelk
