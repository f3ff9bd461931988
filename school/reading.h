// How Jelk reads what is typed into the equation field, shown under it as the
// user types: the equation Jelk will solve in ordinary typography (x/4=3
// reads x⁴ = 3), or, for a text that is not Jelk's notation, its reading as
// school notation and Jelk's form of it, which the window and the page offer
// in place of a refused equation.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "school/expression.h"
#include "school/typesetting.h"
#include "text/text.h"

namespace jelk {

// Longer texts get no reading: no line under the field shows that much, and
// the field reads every text again at each key.
inline constexpr std::size_t kLongestReading = 2000;

struct Reading {
  enum class Kind {
    kNone,    // neither Jelk's notation nor school notation
    kJelk,    // passes the checks and reads as Jelk's notation
    kSchool,  // does not, but school notation reads it
  };

  Kind kind = Kind::kNone;
  Equation equation;  // what the text means as Jelk's or as school notation
  Text jelkForm;      // kSchool: the equation in Jelk's notation, which passes the checks
  // kSchool, where x stood more than once: the "Samling:" block that shows
  // how x was collected into jelkForm.
  std::vector<Text> collectionBlock;

  // The equation's boxes as its notation shows it.
  Box Typeset() const;
};

// The text as typed into the field; blanks are removed first, as the solve
// does.
Reading ReadTyped(TextView typed);

// The rewrite to offer for a text that the solve refused: Jelk's form of its
// school reading, or the empty text when it has none.
Text OfferedRewrite(TextView typed);

// The rewrite with what the panel shows in front of its solve: where x was
// collected, the "Samling:" block in UTF-8, each line followed by "\n";
// otherwise nothing. A front end that solves the offered form puts the block
// before the solve's lines, so that the panel shows how the typed equation
// became the one Jelk solves.
struct Offer {
  Text jelkForm;
  std::string panelHead;
};
Offer OfferFor(TextView typed);

// Lines of the panel in UTF-8, each followed by "\n".
std::string PanelLinesUtf8(const std::vector<Text>& lines);

// The line under the field, empty for kNone. For the page's #reading, MathML
// in HTML; for the window, Qt's rich text; and one plain line that a screen
// reader reads: "x^4 = 3", "Skolenotasjon: 2x + 3 = 11 → (2·x)+3=11".
Text ReadingAsMathMl(const Reading& reading);
Text ReadingAsRichText(const Reading& reading);
Text ReadingAsPlainText(const Reading& reading);

// "Mente du (2·x)+3=11?"
Text OfferQuestion(TextView jelkForm);

}  // namespace jelk
