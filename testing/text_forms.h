// The text forms of the tally, the operation steps, the place list, the
// expression evaluation and the division step: their arguments and results
// as single texts, each line of a result followed by "#". The core works on
// typed values; these serve the tests that pin a worked text.
#pragma once

#include <vector>

#include "steps/place_rows.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// Lines joined into a calculation text, each followed by "#".
Text LinesText(const std::vector<Text>& lines);

// The operation word of the additions inside a multiplication: an addition
// whose value is always a decimal count, never a letter digit.
inline constexpr TextView kCountAddition = u"tilleggjingvedgonging";

// TallyStepText(+5, "+", +3) is "+8 " followed by its lines.
Text TallyStepText(const Text& a, const Text& op, const Text& b, WorkBudget* budget = nullptr);

// The nine arguments: first and second operand (magnitudes signed "+"), the
// operation, the result sign, the place list, the two show flags ("1"/"0"),
// the base symbol and the waiting operands. Gives the value, one blank and
// the lines.
Text AddStepText(const Text& first, const Text& second, const Text& operation, const Text& sign,
                 const Text& placeList, const Text& showPlaceCalculation,
                 const Text& showTallyCalculation, const Text& base, const Text& waitingOperands,
                 WorkBudget* budget = nullptr);
Text SubtractStepText(const Text& first, const Text& second, const Text& operation,
                      const Text& sign, const Text& placeList, const Text& showPlaceCalculation,
                      const Text& showTallyCalculation, const Text& base,
                      const Text& waitingOperands, WorkBudget* budget = nullptr);
Text MultiplyStepText(const Text& first, const Text& second, const Text& operation,
                      const Text& sign, const Text& placeList, const Text& showPlaceCalculation,
                      const Text& showTallyCalculation, const Text& base,
                      const Text& waitingOperands, WorkBudget* budget = nullptr);

// The place list of two signed operands: one row per digit of the first and
// then of the second, column 1 base "/" exponent, column 2 the digit.
// BuildPlaceList(+12, +3, A) is #1,1¤A/1#2,1¤A/0#3,1¤A/0#1,2¤1#2,2¤2#3,2¤3#.
Text BuildPlaceList(const Text& first, const Text& second, const Text& base);
// The rows of a place list, row 1 first; reading it costs its length.
std::vector<PlaceRow> ReadPlaceRows(const Text& placeList, WorkBudget* budget = nullptr);

// EvaluateExpressionText(+(y)=+(+(+(10)·+(5))-+(12)), A, 3, 3, 0, 0) gives
// "+(38.000)", a blank, the lines, a blank and the count of reduction and
// sign lines.
Text EvaluateExpressionText(const Text& equation, const Text& base, const Text& places,
                            const Text& finalPlaces, const Text& showPlaceCalculation,
                            const Text& showTallyCalculation, WorkBudget* budget = nullptr);

// The seventeen arguments of the division step, in order. Gives the value,
// "&", the trail, "&" and the line count; or "Stogging" when the run is to
// stop, with the message in *stopMessage.
Text DivideStepText(const Text& dividend, const Text& divisor, const Text& operation,
                    const Text& sign, const Text& placeList, const Text& base,
                    const Text& waitingOperands, const Text& showPlaceCalculation,
                    const Text& showTallyCalculation, const Text& showApproximation,
                    const Text& roundApproximation, const Text& largestPlace,
                    const Text& smallestPlace, const Text& placeCount,
                    const Text& intermediatePlaces, const Text& finalPlaces, const Text& lineCount,
                    Text* stopMessage = nullptr, WorkBudget* budget = nullptr);

}  // namespace jelk
