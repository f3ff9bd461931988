// The forming of a step's value into the result that goes back into the
// number side: fractional places cut (or rounded), leading zeros removed, and
// the last result of a group padded to its places.
#pragma once

#include "text/text.h"

namespace jelk {

// A result on which operands of its group still wait: its fractional digits
// cut to places, no rounding and no padding.
Text FormIntermediateResult(const Text& value, long long places);

// The last result of a group: cut to places, or with rounding cut to one place
// more and rounded by that digit; then padded with "0" to exactly places.
Text FormFinalResult(const Text& value, long long places, bool round);

}  // namespace jelk
