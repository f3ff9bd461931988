// School notation read into Jelk's notation: 2x+3=11 becomes (2·x)+3=11. The
// rules stand in school_notation.cpp, where they are applied.
#pragma once

#include <vector>

#include "messages/school_refusal.h"
#include "school/expression.h"
#include "text/text.h"

namespace jelk {

// How deep brackets, signs, powers and roots may nest in a text read into the
// tree, so that nothing typed runs the readers and writers out of stack.
inline constexpr int kDeepestNesting = 100;

struct SchoolTranslation {
  SchoolRefusal refusal = SchoolRefusal::kNone;
  Text about;         // the character or sign a reason names
  Equation equation;  // what the text means (no refusal)
  Text jelkForm;      // the equation in Jelk's notation (no refusal)
  // Where x stood more than once and was collected: the "Samling:" block
  // that the panel shows in front of the solve of jelkForm (CollectionBlock).
  std::vector<Text> collectionBlock;

  bool Translated() const { return refusal == SchoolRefusal::kNone; }
  // The reason in words, for a refusal.
  Text Reason() const { return SchoolRefusalMessage(refusal, about); }
};

// Reads a text in school notation. It either refuses with a reason or gives
// an equation whose Jelk form passes the seventeen checks and means exactly
// what the text means.
SchoolTranslation TranslateSchoolNotation(TextView text);

// The equation in Jelk's notation, with the brackets its checks ask for and
// no more: one kind of operation in each layer, a lone number or x never in
// brackets, no brackets doubled.
Text WriteJelkNotation(const Equation& equation);

}  // namespace jelk
