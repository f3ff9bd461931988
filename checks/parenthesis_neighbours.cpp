// Checks 12 to 15: where parentheses may stand, numbers in parentheses, the
// unknown inside a number, and a single term in parentheses as a whole side.
#include <cstddef>
#include <vector>

#include "checks/check_equation.h"
#include "checks/equation_parts.h"
#include "digits/signs.h"
#include "text/character_runs.h"

namespace jelk {
namespace {

using Position = std::ptrdiff_t;

// Check 12: read from left to right, a side never closes more parentheses
// than it has opened so far. Comparing only the first ")" with the first "("
// would let (x+1))+((1+2) through, two groups with no side around them.
bool OpensBeforeCloses(TextView side) {
  long long open = 0;
  for (const char16_t c : side) {
    if (c == u'(') ++open;
    if (c == u')' && --open < 0) return false;
  }
  return true;
}

// One pass of check 13: the characters that may not stand left and right of
// a middle character of the given set, each with its message.
struct NeighbourRule {
  CharacterSet middle;
  char16_t left;
  Refusal left_refusal;
  char16_t right;
  Refusal right_refusal;
};

constexpr NeighbourRule kNeighbourRules[] = {
    {kNumberCharacterSet, u')', Refusal::kParenthesisLeftOfNumber, u'(',
     Refusal::kParenthesisRightOfNumber},
    {CharacterSet(u"·:/\\"), u'(', Refusal::kParenthesisLeftOfOperation, u')',
     Refusal::kParenthesisRightOfOperation},
    {CharacterSet(u"("), u')', Refusal::kParenthesisLeftOfOpening, u')',
     Refusal::kParenthesisRightOfOpening},
    {CharacterSet(u")"), u'(', Refusal::kParenthesisLeftOfClosing, u'(',
     Refusal::kParenthesisRightOfClosing},
};

// Check 13: each pass runs over the inner positions to its end before the
// next pass starts, so an earlier pass decides the message.
Refusal CheckNeighbours(TextView e) {
  const Position n = static_cast<Position>(e.size());
  for (const NeighbourRule& rule : kNeighbourRules) {
    for (Position i = 2; i <= n - 1; ++i) {
      if (!rule.middle.Has(CharAt(e, i))) continue;
      if (CharAt(e, i - 1) == rule.left) return rule.left_refusal;
      if (CharAt(e, i + 1) == rule.right) return rule.right_refusal;
    }
  }
  return Refusal::kNone;
}

// Check 14: no number alone in parentheses, and the x never part of a longer
// number.
Refusal CheckNumbers(TextView e) {
  for (const Run& run : FindRuns(kNumberCharacters, e, true)) {
    const Position first = static_cast<Position>(run.start) + 1;
    const Position last = first + static_cast<Position>(run.length) - 1;
    if (CharAt(e, first - 1) == u'(' && CharAt(e, last + 1) == u')') {
      return Refusal::kNumberInParentheses;
    }
    if (run.length > 1 && e.substr(run.start, run.length).find(u'x') != TextView::npos) {
      return Refusal::kUnknownInNumber;
    }
  }
  return Refusal::kNone;
}

// Check 15: a side made of one signed term, as in (+5) or -(-2.5).
bool IsSingleTermInParentheses(TextView side) {
  const std::vector<Run> runs = FindRuns(kNumberCharacters, side, true);
  if (runs.size() != 1) return false;
  const Position first = static_cast<Position>(runs[0].start) + 1;
  const Position last = first + static_cast<Position>(runs[0].length) - 1;
  return IsSign(CharAt(side, first - 1)) && CharAt(side, first - 2) == u'(' &&
         CharAt(side, last + 1) == u')';
}

}  // namespace

Refusal CheckParenthesisNeighbours(const Text& equation) {
  const Sides sides = SplitAtEquals(equation);
  if (!OpensBeforeCloses(sides.left) || !OpensBeforeCloses(sides.right)) {
    return Refusal::kCloseBeforeOpen;
  }
  if (const Refusal r = CheckNeighbours(equation); r != Refusal::kNone) return r;
  if (const Refusal r = CheckNumbers(equation); r != Refusal::kNone) return r;
  if (IsSingleTermInParentheses(sides.left) || IsSingleTermInParentheses(sides.right)) {
    return Refusal::kSingleTermSide;
  }
  return Refusal::kNone;
}

}  // namespace jelk
