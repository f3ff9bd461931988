// The raw output lines of a solve, in working-form notation.
#pragma once

#include <vector>

#include "text/text.h"

namespace jelk {

// "Jelk:" with the working form and the result, the "Skaping:" block, the
// "Regning:" block, "Utfall:" with the result and, when showOverview is on,
// the overview lines (which begin with their empty line and "Oppløsing:").
std::vector<Text> BuildOutputLines(const Text& workingForm, std::vector<Text> rearrangementLines,
                                   std::vector<Text> calculationLines, const Text& resultLine,
                                   std::vector<Text> overviewLines, bool showOverview);

}  // namespace jelk
