#include "checks/check_equation.h"
#include "checks/equation_parts.h"
#include "text/character_runs.h"

namespace jelk {
namespace {

constexpr CharacterSet kNotation{u"x0123456789.+-·:/\\=()"};

bool HasBalancedParentheses(TextView t) { return CountOf(t, u'(') == CountOf(t, u')'); }

}  // namespace

Text CheckCountsAndCharacters(const Text& equation) {
  if (CountOf(equation, u'=') != 1) return u"Jelket skal ha ett likhetstegn.";
  if (CountOf(equation, u'x') != 1) return u"Jelket skal ha én nufe som x.";
  if (equation.find_first_of(u"0123456789.") == Text::npos) {
    return u"Jelket skal minst ha ett innfallig kest.";
  }
  for (const char16_t c : equation) {
    if (!kNotation.Has(c)) return u"Bruk kun tegnene; x0123456789.+-·:/\\=().";
  }
  if (!HasBalancedParentheses(equation)) {
    return u"Det skal være like mange `(` som `)` i jelket.";
  }
  const Sides sides = SplitAtEquals(equation);
  if (!HasBalancedParentheses(sides.left) || !HasBalancedParentheses(sides.right)) {
    return u"Det skal være like mange `(` som `)` i hvert halvjelk.";
  }
  return Text();
}

}  // namespace jelk
