// The solve command: one equation from the input text to its outcome.
#pragma once

#include <vector>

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

struct SolveOutcome {
  enum class Kind {
    kMessage,  // a broken rule or a case the solver does not handle
    kStop,     // the division step stopped with its own message
    kLines,    // the output lines for the panel
  };

  Kind kind = Kind::kLines;
  // The message to show once in the "Feilmelding" box (kMessage and kStop).
  Text message;
  // The raw output lines, in working-form notation (kLines).
  std::vector<Text> lines;
  // Whether the panel shows the raw lines instead of their display form.
  bool keepOptionalSigns = false;

  static SolveOutcome Message(Text message);
  static SolveOutcome Stop(Text message);
};

// Removes every blank " " and nothing else.
Text RemoveBlanks(const Text& equation);

SolveOutcome SolveEquation(const Text& equation, const SolveOptions& options);

}  // namespace jelk
