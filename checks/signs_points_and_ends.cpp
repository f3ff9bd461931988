// Checks 7 to 11: the short stretches around operation signs, signs and
// points, and the first and last item of each side.
#include <cstddef>

#include "checks/check_equation.h"
#include "checks/equation_parts.h"
#include "digits/signs.h"
#include "text/character_runs.h"

namespace jelk {
namespace {

using Position = std::ptrdiff_t;

bool IsOperation(TextView e, Position i) { return IsOneOf(CharAt(e, i), kOperationSigns); }

// Check 7: an operation may be followed by one sign, but not by a second
// operation. An operation that directly follows another is not itself tested.
bool OperationsStandAlone(TextView e) {
  const Position n = static_cast<Position>(e.size());
  for (Position i = 2; i <= n - 2; ++i) {
    if (!IsOperation(e, i) || IsOperation(e, i - 1)) continue;
    if (IsOneOf(CharAt(e, i + 1), u"·:/\\")) return false;
    if (IsSign(CharAt(e, i + 1)) && IsOperation(e, i + 2)) return false;
  }
  return true;
}

// Check 8: every number has at most one point, neither first nor last.
Refusal CheckPoints(TextView e) {
  for (const Run& run : FindRuns(kNumberCharacters, e, true)) {
    const TextView number = e.substr(run.start, run.length);
    if (number.front() == u'.') return Refusal::kPointFirst;
    if (number.back() == u'.') return Refusal::kPointLast;
    if (CountOf(number, u'.') > 1) return Refusal::kTwoPoints;
  }
  return Refusal::kNone;
}

// Check 9: each side begins with a sign, a number or "(" and ends with a
// number or ")". The side with the x decides when both are faulty.
Refusal CheckSideEnds(TextView e) {
  for (const TextView side : SidesUnknownFirst(e)) {
    if (side.empty()) continue;
    if (!IsOneOf(side.front(), u"+-(0123456789x")) {
      return Refusal::kSideStart;
    }
    if (!IsOneOf(side.back(), u")0123456789x")) {
      return Refusal::kSideEnd;
    }
  }
  return Refusal::kNone;
}

// Check 10: at most one sign between two opening parentheses.
bool OneSignBetweenOpenings(TextView e) {
  const Position n = static_cast<Position>(e.size());
  for (Position i = 1; i + 3 <= n; ++i) {
    if (CharAt(e, i) == u'(' && IsSign(CharAt(e, i + 1)) && IsSign(CharAt(e, i + 2)) &&
        CharAt(e, i + 3) == u'(') {
      return false;
    }
  }
  return true;
}

// Check 11: the first term of the equation, of the right side and of every
// layer may carry one sign, not an operation followed by a sign.
bool OneSignBeforeFirstTerms(TextView e) {
  const auto has_two_signs_after = [&e](Position i) {
    return IsOperation(e, i + 1) && IsSign(CharAt(e, i + 2));
  };
  if (has_two_signs_after(0)) return false;
  const std::size_t equals = e.find(u'=');
  if (equals != TextView::npos && has_two_signs_after(static_cast<Position>(equals) + 1)) {
    return false;
  }
  for (Position i = 1; i <= static_cast<Position>(e.size()); ++i) {
    if (CharAt(e, i) == u'(' && has_two_signs_after(i)) return false;
  }
  return true;
}

}  // namespace

Refusal CheckSignsPointsAndEnds(const Text& equation) {
  if (!OperationsStandAlone(equation)) {
    return Refusal::kOperationNotAlone;
  }
  if (const Refusal r = CheckPoints(equation); r != Refusal::kNone) return r;
  if (const Refusal r = CheckSideEnds(equation); r != Refusal::kNone) return r;
  if (!OneSignBetweenOpenings(equation)) return Refusal::kSignsBetweenOpenings;
  if (!OneSignBeforeFirstTerms(equation)) return Refusal::kSignsBeforeFirstTerm;
  return Refusal::kNone;
}

}  // namespace jelk
