// x on both sides: an equation whose sides are linear in x is rewritten into
// one with x once, as a pupil collects the x terms by hand. 2x+3=x+5 becomes
// (2-1)·x=5-3: the brackets are expanded, the x terms go to the left and the
// numbers to the right, and the coefficients stay the typed numbers joined by
// their operations, so that Jelk's own arithmetic works them out.
#pragma once

#include <vector>

#include "messages/school_refusal.h"
#include "school/expression.h"
#include "text/text.h"

namespace jelk {

struct Collection {
  SchoolRefusal refusal = SchoolRefusal::kNone;
  // The steps as school notation writes them (2x − x = 5 − 3): the equation
  // as read, with its brackets expanded, with the x terms to the left and the
  // numbers to the right, and collected. A step that reads as the one before
  // it is left out.
  std::vector<Text> steps;
  // The equation with x once that Jelk solves: the collected coefficient
  // times x, equal to the number side.
  Equation oneUnknown;
  // The collected coefficient and number side, each a sum of the terms.
  Expression coefficient;
  Expression numbers;
  // Where the coefficient is exactly zero x drops out, and the number side
  // decides: zero gives every number, any other none.
  enum class Outcome { kSolves, kEveryNumber, kNoNumber, kDropsOut };
  Outcome outcome = Outcome::kSolves;

  bool Collected() const { return refusal == SchoolRefusal::kNone; }
};

// Collects x in an equation where it stands more than once. Refuses with a
// reason where a side is not linear in x: x times x, x in a power, under a
// root or in a divisor; or where the rewrite grows past what a solve takes.
Collection CollectUnknown(const Equation& equation);

// The "Samling:" block for the output panel, each line without its line
// break: the label, the steps in school notation, the equation Jelk solves in
// its notation, where x drops out why, and an empty line.
std::vector<Text> CollectionBlock(const Collection& collection, TextView jelkForm);

}  // namespace jelk
