// The options of a solve as the core takes them: read once from their texts.
#pragma once

#include "messages/refusal.h"
#include "options/option_table.h"
#include "options/solve_options.h"

namespace jelk {

// Every option typed. A number that does not read keeps its refusal, and the
// base holds only its refusal (its one reading is "A"): the solve meets them
// where it first uses the option, so each message appears at the same point
// of the work as it always has.
struct SolveSettings {
  OptionValue intermediatePlaces;
  OptionValue finalPlaces;
  OptionValue largestPlace;
  OptionValue smallestPlace;
  OptionValue placeCount;
  Refusal intermediateBase = Refusal::kNone;
  Refusal finalBase = Refusal::kNone;
  bool roundApproximation = false;
  bool roundFinal = false;
  bool showPlaceCalculation = false;
  bool showTallyCalculation = false;
  bool showApproximation = false;
  bool showOverview = false;
  bool keepOptionalSigns = false;
};

SolveSettings ReadSettings(const SolveOptions& options);

}  // namespace jelk
