/*
 * Refuses on character counts and a scan for foreign characters, first over the whole equation and
 * then over each side.
 */
#include "checks/check_equation.h"
#include "checks/equation_parts.h"
#include "text/character_runs.h"

namespace jelk {
namespace {

constexpr CharacterSet kNotation{u"x0123456789.+-·:/\\=()"};

bool HasBalancedParentheses(TextView t) { return CountOf(t, u'(') == CountOf(t, u')'); }

}  // namespace

Refusal CheckCountsAndCharacters(const Text& equation) {
  if (CountOf(equation, u'=') != 1) return Refusal::kOneEquals;
  if (CountOf(equation, u'x') != 1) return Refusal::kOneUnknown;
  // A lone point is enough: x=. passes here.
  if (equation.find_first_of(u"0123456789.") == Text::npos) {
    return Refusal::kNoDigitTerm;
  }
  for (const char16_t c : equation) {
    if (!kNotation.Has(c)) return Refusal::kForeignCharacter;
  }
  if (!HasBalancedParentheses(equation)) {
    return Refusal::kUnbalancedEquation;
  }
  // Just one "=" is left by now, so both sides are well defined. (x=)2 balances as a whole but not
  // in either side.
  const Sides sides = SplitAtEquals(equation);
  if (!HasBalancedParentheses(sides.left) || !HasBalancedParentheses(sides.right)) {
    return Refusal::kUnbalancedSide;
  }
  return Refusal::kNone;
}

}  // namespace jelk
