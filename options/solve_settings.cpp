/*
 * Turns the typed option texts into the settings a solve runs on. Numbers and bases are read
 * through their table row, flags directly by ReadFlag; a refusal is stored with its option, so one
 * bad text never cuts the reading short.
 */
#include "options/solve_settings.h"

namespace jelk {
namespace {

// One member pointer picks both the row and the text, so a field cannot be read by another field's
// rule.
OptionValue Read(const SolveOptions& options, Text SolveOptions::*field) {
  return ReadOption(OptionOf(field), options.*field);
}

}  // namespace

SolveSettings ReadSettings(const SolveOptions& options) {
  using O = SolveOptions;
  SolveSettings settings;
  settings.intermediatePlaces = Read(options, &O::intermediatePlaces);
  settings.finalPlaces = Read(options, &O::finalPlaces);
  settings.largestPlace = Read(options, &O::largestPlace);
  settings.smallestPlace = Read(options, &O::smallestPlace);
  settings.placeCount = Read(options, &O::placeCount);
  settings.intermediateBase = Read(options, &O::intermediateBase).refusal;
  settings.finalBase = Read(options, &O::finalBase).refusal;
  settings.roundApproximation = ReadFlag(options.roundApproximation);
  settings.roundFinal = ReadFlag(options.roundFinal);
  settings.showPlaceCalculation = ReadFlag(options.showPlaceCalculation);
  settings.showTallyCalculation = ReadFlag(options.showTallyCalculation);
  settings.showApproximation = ReadFlag(options.showApproximation);
  settings.showOverview = ReadFlag(options.showOverview);
  settings.keepOptionalSigns = ReadFlag(options.keepOptionalSigns);
  return settings;
}

}  // namespace jelk
