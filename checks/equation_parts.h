// What the equation checks share: the character sets of the notation and the
// two sides (halvjelk) of an equation.
#pragma once

#include <array>

#include "text/notation.h"
#include "text/text.h"

namespace jelk {

// The digit alphabet, the point and the letters that the number checks treat
// as part of a number.

// The text left of the first "=" and the text right of it; without an "=" the
// whole equation is the left side.
struct Sides {
  TextView left;
  TextView right;
};
Sides SplitAtEquals(TextView equation);

// The two sides, the one that holds the x first.
std::array<TextView, 2> SidesUnknownFirst(TextView equation);

}  // namespace jelk
