// The options of a solve, as the options area holds them.
#pragma once

#include "text/text.h"

namespace jelk {

// The options area as texts, exactly as typed; flags are "1" or "0".
struct SolveOptions {
  Text intermediatePlaces = u"3";
  Text intermediateBase = u"A";
  Text finalPlaces = u"3";
  Text finalBase = u"A";
  Text largestPlace = u"20";
  Text smallestPlace = u"-2";
  Text placeCount = u"3";
  Text roundApproximation = u"0";
  Text roundFinal = u"0";
  Text showPlaceCalculation = u"1";
  Text showTallyCalculation = u"1";
  Text showApproximation = u"0";
  Text showOverview = u"0";
  Text keepOptionalSigns = u"0";
};

}  // namespace jelk
