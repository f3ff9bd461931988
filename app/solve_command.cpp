/*
 * Strips the blanks from an equation, has the result checked, and wraps either the check's message
 * or the sign option in a SolveOutcome.
 */
#include "app/solve_command.h"

#include <algorithm>
#include <utility>

#include "checks/check_equation.h"

namespace jelk {

SolveOutcome SolveOutcome::Message(Text message) {
  SolveOutcome outcome;
  outcome.kind = Kind::kMessage;
  outcome.message = std::move(message);
  return outcome;
}

SolveOutcome SolveOutcome::Stop(Text message) {
  SolveOutcome outcome;
  outcome.kind = Kind::kStop;
  outcome.message = std::move(message);
  return outcome;
}

Text RemoveBlanks(const Text& equation) {
  Text out = equation;
  // std::remove only shifts the kept characters forward, so erase must cut the leftover tail; tabs
  // stay in.
  out.erase(std::remove(out.begin(), out.end(), u' '), out.end());
  return out;
}

SolveOutcome SolveEquation(const Text& equation, const SolveOptions& options) {
  const Text e = RemoveBlanks(equation);
  // An empty message means the equation passed.
  if (Text message = CheckEquation(e); !message.empty()) {
    return SolveOutcome::Message(std::move(message));
  }
  SolveOutcome outcome;
  // Options are text: only exactly "1" sets the flag.
  outcome.keepOptionalSigns = options.keepOptionalSigns == u"1";
  return outcome;
}

}  // namespace jelk
