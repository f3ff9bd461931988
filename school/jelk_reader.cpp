/*
 * Reads an equation by recursive descent, with one position running through both sides. A layer
 * takes operand after operand from the left with no precedence between operations, so 1+2·x
 * becomes (1+2)·x. A bracket starts a new layer inside an operand and leaves no trace in the tree
 * but its shape. Any failure ends the whole reading, so position and depth are not restored after
 * one.
 */
#include "school/jelk_reader.h"

#include <utility>

#include "school/school_notation.h"

namespace jelk {
namespace {

bool IsNumberCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

bool OperationOf(char16_t c, Operation& operation) {
  switch (c) {
    case u'+':
      operation = Operation::kAdd;
      return true;
    case u'-':
      operation = Operation::kSubtract;
      return true;
    case u'\u00B7':
      operation = Operation::kMultiply;
      return true;
    case u':':
      operation = Operation::kDivide;
      return true;
    case u'/':
      operation = Operation::kPower;
      return true;
    case u'\\':
      operation = Operation::kRoot;
      return true;
    default:
      return false;
  }
}

class JelkReader {
 public:
  explicit JelkReader(TextView text) : text_(text) {}

  // One side, up to end (a "=" or the end of the text).
  bool Side(char16_t end, Expression& side) {
    if (!Layer(side) || Current() != end) return false;
    ++at_;
    return true;
  }

 private:
  // Past the end this gives the same zero character that Side takes as the end of the right side,
  // so no caller needs a bounds check of its own.
  char16_t Current() const { return at_ < text_.size() ? text_[at_] : u'\0'; }

  bool Layer(Expression& layer) {
    if (!Operand(layer)) return false;
    Operation operation{};
    while (OperationOf(Current(), operation)) {
      ++at_;
      Expression operand;
      if (!Operand(operand)) return false;
      // A bracketed first operand is joined as well: (2/3)/2 becomes one chain of three. A later
      // operand keeps its own chain, so 2/(3/2) stays nested.
      if (layer.kind == Expression::Kind::kChain && layer.ChainLayer() == LayerOf(operation)) {
        layer.operands.push_back(std::move(operand));
        layer.links.push_back({operation});
      } else {
        layer = Expression::Chain(std::move(layer), {operation}, std::move(operand));
      }
    }
    return true;
  }

  bool Operand(Expression& operand) {
    const bool minus = Current() == u'-';
    // Takes one sign at most; a second one is refused by Unsigned, while -(-x) passes through the
    // bracket and comes out as x.
    if (minus || Current() == u'+') ++at_;
    if (!Unsigned(operand)) return false;
    if (minus) operand = Expression::Negation(std::move(operand));
    return true;
  }

  bool Unsigned(Expression& operand) {
    if (Current() == u'x') {
      ++at_;
      operand = Expression::Unknown();
      return true;
    }
    if (IsNumberCharacter(Current())) {
      const std::size_t start = at_;
      while (IsNumberCharacter(Current())) ++at_;
      operand = Expression::Number(Text(text_.substr(start, at_ - start)));
      return true;
    }
    if (Current() != u'(' || ++depth_ > kDeepestNesting) return false;
    ++at_;
    if (!Layer(operand) || Current() != u')') return false;
    ++at_;
    --depth_;
    return true;
  }

  TextView text_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<Equation> ReadJelkNotation(TextView equation) {
  JelkReader reader(equation);
  Equation read;
  // The left side must be read first, since it moves the reader past the "=".
  if (!reader.Side(u'=', read.left) || !reader.Side(u'\0', read.right)) return std::nullopt;
  return read;
}

}  // namespace jelk
