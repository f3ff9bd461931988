// An equation in ordinary mathematical typography: powers as superscripts,
// roots as radicals, brackets only where ordinary precedence needs them. One
// set of boxes, written as MathML for the page, as the rich text of Qt's
// labels for the window, or as a line of plain text for a screen reader.
#pragma once

#include <vector>

#include "school/expression.h"
#include "text/text.h"

namespace jelk {

struct Box {
  enum class Kind {
    kRow,       // parts side by side
    kNumber,    // text
    kUnknown,   // text
    kOperator,  // text: "+", "−", "·", ":", "=", "%", or U+2062 for a product without a sign
    kPrefix,    // text: the minus of a negation
    kPower,     // parts: base, exponent
    kRoot,      // parts: radicand, and its index unless it is a square root
    kBrackets,  // parts: what stands in them
  };

  Kind kind = Kind::kRow;
  Text text;
  std::vector<Box> parts;
};

enum class Notation {
  kJelk,    // as Jelk reads it: "." in numbers, every product with "·"
  kSchool,  // as school writes it: "," in numbers, products without a sign
            // and "%" where they were typed so
};

Box TypesetEquation(const Equation& equation, Notation notation);

// <math>…</math>.
Text WriteMathMl(const Box& box);
// Qt's rich text: <sup> for exponents, "√" over an overlined radicand.
Text WriteRichText(const Box& box);
// One line: x^4 = 3, √(x + 1) = 3.
Text WritePlainText(const Box& box);

// The characters "&", "<" and ">" as HTML writes them.
Text EscapedForHtml(TextView text);

}  // namespace jelk
