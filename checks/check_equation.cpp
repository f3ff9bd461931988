#include "checks/check_equation.h"

namespace jelk {

Refusal FindBrokenRule(const Text& equation) {
  using CheckGroup = Refusal (*)(const Text&);
  const CheckGroup groups[] = {CheckCountsAndCharacters, CheckSignsPointsAndEnds,
                               CheckParenthesisNeighbours, CheckBracketStructure};
  for (const CheckGroup group : groups) {
    if (const Refusal refusal = group(equation); refusal != Refusal::kNone) return refusal;
  }
  return Refusal::kNone;
}

Text CheckEquation(const Text& equation) { return Text(RefusalText(FindBrokenRule(equation))); }

}  // namespace jelk
