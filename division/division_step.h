// The division step: a quotient approximated place by place.
#pragma once

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// The seventeen arguments of the step, in order. Gives the value, "&", the
// trail, "&" and the line count; or "Stogging" when the run is to stop, with
// the message for the "Feilmelding" box in *stopMessage (the core shows
// nothing itself).
Text DivideStep(const Text& dividend, const Text& divisor, const Text& operation, const Text& sign,
                const Text& placeList, const Text& base, const Text& waitingOperands,
                const Text& showPlaceCalculation, const Text& showTallyCalculation,
                const Text& showApproximation, const Text& roundApproximation,
                const Text& largestPlace, const Text& smallestPlace, const Text& placeCount,
                const Text& intermediatePlaces, const Text& finalPlaces, const Text& lineCount,
                Text* stopMessage = nullptr, WorkBudget* budget = nullptr);

}  // namespace jelk
