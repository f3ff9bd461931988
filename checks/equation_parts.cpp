/*
 * Cuts an equation at its first "=" and can put the side with the x first.
 */
#include "checks/equation_parts.h"

namespace jelk {

Sides SplitAtEquals(TextView equation) {
  const std::size_t equals = equation.find(u'=');
  if (equals == TextView::npos) return Sides{equation, TextView()};
  return Sides{equation.substr(0, equals), equation.substr(equals + 1)};
}

std::array<TextView, 2> SidesUnknownFirst(TextView equation) {
  const Sides sides = SplitAtEquals(equation);
  // With no x on the right, the left side leads, even if it has none.
  if (sides.right.find(u'x') != TextView::npos) return {sides.right, sides.left};
  return {sides.left, sides.right};
}

}  // namespace jelk
