// An equation as a small tree: what the school notation reads into and what
// Jelk's notation and the reading under the field are written from. The tree
// holds meaning only, never brackets: a writer puts back the brackets its
// notation needs.
#pragma once

#include <cstddef>
#include <vector>

#include "text/text.h"

namespace jelk {

enum class Operation { kAdd, kSubtract, kMultiply, kDivide, kPower, kRoot };

// The operations that may share one layer of Jelk's notation: "+" and "-"
// together, each other operation alone.
enum class Layer { kSum, kProduct, kQuotient, kPower, kRoot };
Layer LayerOf(Operation operation);

// How an operand joins what stands before it in its chain. Unwritten: school
// notation left the sign out, as the product in 2x, or wrote a division by
// 100 as "%"; a writer of school notation writes it so again.
struct Link {
  Operation operation = Operation::kAdd;
  bool unwritten = false;
};

struct Expression {
  enum class Kind {
    kNumber,    // number: digits with at most one "." between two of them
    kUnknown,   // x
    kNegation,  // minus the one operand
    kChain,     // two or more operands of one layer, worked out left to right
  };

  Kind kind = Kind::kNumber;
  Text number;
  std::vector<Expression> operands;
  // kChain: links[k] joins operands[k + 1] to what stands before it, so a
  // chain a-b+c is ((a-b)+c), and a power chain a/b/c is (a to the b) to the c.
  std::vector<Link> links;

  static Expression Number(Text digits);
  static Expression Unknown();
  // Minus an operand; minus a negation is the negation's operand.
  static Expression Negation(Expression operand);
  // A chain of two: left, the operation, right.
  static Expression Chain(Expression left, Link link, Expression right);

  bool IsAtom() const { return kind == Kind::kNumber || kind == Kind::kUnknown; }
  Layer ChainLayer() const { return LayerOf(links.front().operation); }
  // How many times x stands in it.
  std::size_t UnknownCount() const;
};

struct Equation {
  Expression left;
  Expression right;
};

}  // namespace jelk
