#include "checks/check_equation.h"

namespace jelk {

Text CheckEquation(const Text& equation) {
  using CheckGroup = Text (*)(const Text&);
  const CheckGroup groups[] = {CheckCountsAndCharacters, CheckSignsPointsAndEnds,
                               CheckParenthesisNeighbours, CheckBracketStructure};
  for (const CheckGroup group : groups) {
    Text message = group(equation);
    if (!message.empty()) return message;
  }
  return Text();
}

}  // namespace jelk
