// The raw output lines of a solve, block by block, in working-form notation.
#pragma once

#include <vector>

#include "text/line_sink.h"
#include "text/text.h"

namespace jelk {

// The output is the head, the rearrangement block, the calculation lines and
// the end. The head needs the result, which the calculation gives last, so it
// is written on its own and goes before the rest.

// "Jelk:" with the working form and the result, then "" and "Skaping:".
void WriteHead(LineSink& out, const Text& workingForm, const Text& resultLine);
// The rearrangement lines, then "" and "Regning:", which the calculation
// lines follow.
void WriteRearrangement(LineSink& out, const std::vector<Text>& rearrangementLines);
// "", "Utfall:" with the result, and the overview lines when they are shown
// (they begin with their empty line and "Oppløsing:").
void WriteEnd(LineSink& out, const Text& resultLine, const std::vector<Text>& overviewLines);

}  // namespace jelk
