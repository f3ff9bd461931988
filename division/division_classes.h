// Division classes, place values and rounding by one extra digit.
#pragma once

#include "text/text.h"

namespace jelk {

// "Tilnærming", "Ingen utfall.", "+0" or "-0".
Text ClassifyDivision(const Text& dividend, const Text& divisor, const Text& sign);
// PlaceValue(-2, +) is +0.01; PlaceValue(2, -) is -100.
Text PlaceValue(const Text& exponent, const Text& prefix);
// RoundLastDigit(2.45) is 2.5: the last digit removed and the rest rounded by it.
Text RoundLastDigit(const Text& t);

}  // namespace jelk
