// Checks 12 to 15: where parentheses may stand, numbers in parentheses, the
// unknown inside a number, and a single term in parentheses as a whole side.
#include <cstddef>
#include <vector>

#include "checks/check_equation.h"
#include "checks/equation_parts.h"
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
  const char16_t* left_message;
  char16_t right;
  const char16_t* right_message;
};

constexpr NeighbourRule kNeighbourRules[] = {
    {kNumberCharacterSet, u')', u"Alltid `(` dersom parentes står til venstre for tall.", u'(',
     u"Alltid `(` dersom parentes står til høyre for tall."},
    {CharacterSet(u"·:/\\"), u'(', u"Alltid `(` dersom parentes står til venstre for gjerning.",
     u')', u"Alltid `(` dersom parentes står til høyre for gjerning."},
    {CharacterSet(u"("), u')', u"Alltid `(` dersom parentes står til venstre for `(`.", u')',
     u"Alltid `(` dersom parentes står til høyre for `(`."},
    {CharacterSet(u")"), u'(', u"Alltid `(` dersom parentes står til venstre for `(`.", u'(',
     u"Alltid `(` dersom parentes står til høyre for `)`."},
};

// Check 13: each pass runs over the inner positions to its end before the
// next pass starts, so an earlier pass decides the message.
Text CheckNeighbours(TextView e) {
  const Position n = static_cast<Position>(e.size());
  for (const NeighbourRule& rule : kNeighbourRules) {
    for (Position i = 2; i <= n - 1; ++i) {
      if (!rule.middle.Has(CharAt(e, i))) continue;
      if (CharAt(e, i - 1) == rule.left) return rule.left_message;
      if (CharAt(e, i + 1) == rule.right) return rule.right_message;
    }
  }
  return Text();
}

// Check 14: no number alone in parentheses, and the x never part of a longer
// number.
Text CheckNumbers(TextView e) {
  for (const Run& run : FindRuns(kNumberCharacters, e, true)) {
    const Position first = static_cast<Position>(run.start) + 1;
    const Position last = first + static_cast<Position>(run.length) - 1;
    if (CharAt(e, first - 1) == u'(' && CharAt(e, last + 1) == u')') {
      return u"Det skal ikke være parentes kring tall.";
    }
    if (run.length > 1 && e.substr(run.start, run.length).find(u'x') != TextView::npos) {
      return u"Virkerer kan ikke brukes som enkelttal i tall.";
    }
  }
  return Text();
}

// Check 15: a side made of one signed term, as in (+5) or -(-2.5).
bool IsSingleTermInParentheses(TextView side) {
  const std::vector<Run> runs = FindRuns(kNumberCharacters, side, true);
  if (runs.size() != 1) return false;
  const Position first = static_cast<Position>(runs[0].start) + 1;
  const Position last = first + static_cast<Position>(runs[0].length) - 1;
  return IsOneOf(CharAt(side, first - 1), kSigns) && CharAt(side, first - 2) == u'(' &&
         CharAt(side, last + 1) == u')';
}

}  // namespace

Text CheckParenthesisNeighbours(const Text& equation) {
  const Sides sides = SplitAtEquals(equation);
  if (!OpensBeforeCloses(sides.left) || !OpensBeforeCloses(sides.right)) {
    return u"Alltid skal `(` stå før `)` i halvjelk.";
  }
  if (Text message = CheckNeighbours(equation); !message.empty()) return message;
  if (Text message = CheckNumbers(equation); !message.empty()) return message;
  if (IsSingleTermInParentheses(sides.left) || IsSingleTermInParentheses(sides.right)) {
    return u"Det skal ikke være parentes kring halvjelk med kun ett kest.";
  }
  return Text();
}

}  // namespace jelk
