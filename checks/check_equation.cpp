/*
 * Runs the four groups of checks in a fixed order and stops at the first refusal, so an equation
 * with several faults gets one.
 */
#include "checks/check_equation.h"

namespace jelk {

Refusal CheckEquation(const Text& equation) {
  using CheckGroup = Refusal (*)(const Text&);
  const CheckGroup groups[] = {CheckCountsAndCharacters, CheckSignsPointsAndEnds,
                               CheckParenthesisNeighbours, CheckBracketStructure};
  for (const CheckGroup group : groups) {
    if (const Refusal refusal = group(equation); refusal != Refusal::kNone) return refusal;
  }
  return Refusal::kNone;
}

}  // namespace jelk
