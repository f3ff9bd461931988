/*
 * Builds the nodes of the expression tree so that each has the shape its readers and writers
 * expect, and sorts operations into the layers that decide which of them may share a chain.
 */
#include "school/expression.h"

#include <utility>

namespace jelk {

Layer LayerOf(Operation operation) {
  switch (operation) {
    case Operation::kAdd:
    case Operation::kSubtract:
      return Layer::kSum;
    case Operation::kMultiply:
      return Layer::kProduct;
    case Operation::kDivide:
      return Layer::kQuotient;
    case Operation::kPower:
      return Layer::kPower;
    case Operation::kRoot:
      break;
  }
  return Layer::kRoot;
}

Expression Expression::Number(Text digits) {
  Expression number;
  number.number = std::move(digits);
  return number;
}

Expression Expression::Unknown() {
  Expression unknown;
  unknown.kind = Kind::kUnknown;
  return unknown;
}

Expression Expression::Negation(Expression operand) {
  // Keeps a negation from ever directly holding another when built here: minus of -x gives x.
  // WriteJelkNotation depends on it, since it writes a negation's operand as a chain unless it is
  // an atom.
  if (operand.kind == Kind::kNegation) {
    Expression inner = std::move(operand.operands.front());
    return inner;
  }
  Expression negation;
  negation.kind = Kind::kNegation;
  negation.operands.push_back(std::move(operand));
  return negation;
}

Expression Expression::Chain(Expression left, Link link, Expression right) {
  Expression chain;
  chain.kind = Kind::kChain;
  chain.operands.push_back(std::move(left));
  chain.operands.push_back(std::move(right));
  // One link for two operands; whoever appends an operand later must append its link too.
  chain.links.push_back(link);
  return chain;
}

std::size_t Expression::UnknownCount() const {
  std::size_t count = kind == Kind::kUnknown ? 1 : 0;
  for (const Expression& operand : operands) count += operand.UnknownCount();
  return count;
}

}  // namespace jelk
