// The options of a solve, as the options area holds them.
#pragma once

#include "text/text.h"

namespace jelk {

// The options area as texts, exactly as typed; flags are "1" or "0". A new
// record holds every option at its default (options/option_table.h).
struct SolveOptions {
  SolveOptions();

  Text intermediatePlaces;
  Text intermediateBase;
  Text finalPlaces;
  Text finalBase;
  Text largestPlace;
  Text smallestPlace;
  Text placeCount;
  Text roundApproximation;
  Text roundFinal;
  Text showPlaceCalculation;
  Text showTallyCalculation;
  Text showApproximation;
  Text showOverview;
  Text keepOptionalSigns;
};

}  // namespace jelk
