// Jelk's notation from the tree. Each chain is one layer; a chain inside
// another stands in brackets unless it is the first operand of a chain of
// its own kind, since a layer is worked out from the left: (a-b)+c is
// a-b+c. A later operand keeps its brackets, as a+(b-c) says what is worked
// out first. A quotient, power or root joins one of its kind only where no x
// stands in it: the solve isolates x through one division, power or root a
// layer, so x:2:3 is written (x:2):3, and such a chain with x is split
// likewise.
// A negation is a sign on its operand: -3, -x, or -( ) around a chain. Jelk
// reads a sign as part of the operand it stands before, so -x/2 is (-x)², and
// a negation never needs brackets of its own.
#include <cstddef>

#include "school/school_notation.h"

namespace jelk {
namespace {

char16_t SignOf(Operation operation) {
  switch (operation) {
    case Operation::kAdd:
      return u'+';
    case Operation::kSubtract:
      return u'-';
    case Operation::kMultiply:
      return u'\u00B7';
    case Operation::kDivide:
      return u':';
    case Operation::kPower:
      return u'/';
    case Operation::kRoot:
      break;
  }
  return u'\\';
}

bool JoinsLayer(const Expression& chain, std::size_t index) {
  const Expression& operand = chain.operands[index];
  if (operand.kind != Expression::Kind::kChain || operand.ChainLayer() != chain.ChainLayer()) {
    return false;
  }
  const Layer layer = chain.ChainLayer();
  return index == 0 &&
         (layer == Layer::kSum || layer == Layer::kProduct || chain.UnknownCount() == 0);
}

// A quotient, power or root chain of more than two operands with x in it is
// written one operation a layer.
bool SplitsLayer(const Expression& chain) {
  const Layer layer = chain.ChainLayer();
  return layer != Layer::kSum && layer != Layer::kProduct && chain.operands.size() > 2 &&
         chain.UnknownCount() > 0;
}

void WriteExpression(const Expression& expression, Text& out);

void WriteChainBody(const Expression& chain, Text& out);

void WriteOperand(const Expression& chain, std::size_t index, Text& out) {
  const Expression& operand = chain.operands[index];
  if (operand.kind != Expression::Kind::kChain || JoinsLayer(chain, index)) {
    WriteExpression(operand, out);
    return;
  }
  out += u'(';
  WriteChainBody(operand, out);
  out += u')';
}

void WriteChainBody(const Expression& chain, Text& out) {
  const bool split = SplitsLayer(chain);
  if (split) out.append(chain.operands.size() - 2, u'(');
  for (std::size_t k = 0; k < chain.operands.size(); ++k) {
    if (k > 0) out += SignOf(chain.links[k - 1].operation);
    WriteOperand(chain, k, out);
    if (split && k > 0 && k + 1 < chain.operands.size()) out += u')';
  }
}

void WriteExpression(const Expression& expression, Text& out) {
  switch (expression.kind) {
    case Expression::Kind::kNumber:
      out += expression.number;
      return;
    case Expression::Kind::kUnknown:
      out += u'x';
      return;
    case Expression::Kind::kNegation: {
      const Expression& operand = expression.operands.front();
      out += u'-';
      if (operand.IsAtom()) {
        WriteExpression(operand, out);
      } else {
        out += u'(';
        WriteChainBody(operand, out);
        out += u')';
      }
      return;
    }
    case Expression::Kind::kChain:
      WriteChainBody(expression, out);
      return;
  }
}

}  // namespace

Text WriteJelkNotation(const Equation& equation) {
  Text out;
  WriteExpression(equation.left, out);
  out += u'=';
  WriteExpression(equation.right, out);
  return out;
}

}  // namespace jelk
