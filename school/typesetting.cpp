/*
 * Turns an equation tree into a tree of boxes and writes the boxes as MathML, rich text or a plain
 * line. Typesetter makes the decisions that depend on the expression: brackets, signs, the decimal
 * sign and which signs to leave out. The writers walk the finished boxes and never see the
 * expression. They index the parts of a box by position, so a change to the shape of a box has to
 * be made in Typesetter and in both AppendMathMl and AppendLine.
 */
#include "school/typesetting.h"

#include <algorithm>
#include <utility>

namespace jelk {
namespace {

constexpr char16_t kMinus = u'\u2212';
// Stands in the boxes as a real operator, so that MathML still marks the product. AppendLine drops
// it.
constexpr char16_t kInvisibleTimes = u'\u2062';

// The kind is tested first, so ChainLayer is asked of chains only.
bool IsChainOf(const Expression& e, std::initializer_list<Layer> layers) {
  return e.kind == Expression::Kind::kChain &&
         std::find(layers.begin(), layers.end(), e.ChainLayer()) != layers.end();
}

Box Leaf(Box::Kind kind, Text text) { return Box{kind, std::move(text), {}}; }

// Brackets hold exactly one part, which the writers read as parts[0] without a check.
Box Wrapped(Box inner, bool bracketed) {
  if (!bracketed) return inner;
  Box brackets{Box::Kind::kBrackets, {}, {}};
  brackets.parts.push_back(std::move(inner));
  return brackets;
}

// Set calls itself through Row, Power and Root, so the recursion is as deep as the tree. The only
// state is the notation, fixed at construction.
class Typesetter {
 public:
  explicit Typesetter(Notation notation) : notation_(notation) {}

  Box Set(const Expression& e) const {
    switch (e.kind) {
      case Expression::Kind::kNumber:
        return Leaf(Box::Kind::kNumber, NumberText(e.number));
      case Expression::Kind::kUnknown:
        return Leaf(Box::Kind::kUnknown, u"x");
      case Expression::Kind::kNegation: {
        const Expression& operand = e.operands.front();
        Box row;
        row.parts.push_back(Leaf(Box::Kind::kPrefix, Text(1, kMinus)));
        // Without brackets −(x + 1) would read as (−x) + 1. A product needs none, since −3·x has
        // the same value either way, and a power binds closer than the minus.
        row.parts.push_back(Wrapped(Set(operand), IsChainOf(operand, {Layer::kSum})));
        return row;
      }
      case Expression::Kind::kChain:
        break;
    }
    switch (e.ChainLayer()) {
      case Layer::kPower:
        return Power(e);
      case Layer::kRoot:
        return Root(e);
      default:
        return Row(e);
    }
  }

 private:
  // The number is taken by value, so the point is replaced in a copy and the tree keeps 2.5 while
  // the box shows 2,5.
  Text NumberText(Text number) const {
    if (notation_ == Notation::kSchool) std::replace(number.begin(), number.end(), u'.', u',');
    return number;
  }

  // Left out of the school reading as school left it out.
  bool Unwritten(const Link& link) const {
    return notation_ == Notation::kSchool && link.unwritten;
  }

  // A percent binds closer than anything: 12% is one term.
  bool IsPercent(const Expression& e) const {
    // Just the two-operand form counts as one term. A longer quotient follows the ordinary bracket
    // rules even if its first link is unwritten.
    return IsChainOf(e, {Layer::kQuotient}) && e.operands.size() == 2 && Unwritten(e.links[0]);
  }

  // Whether operand k of a sum, product or quotient needs brackets: a later
  // operand that is itself a sum, product, quotient or negation, since the
  // chain is worked out from the left; a sum in a product or quotient; and
  // an operand that a product without a sign or a "%" follows, unless it is a
  // single term.
  bool Bracketed(const Expression& chain, std::size_t k) const {
    const Expression& operand = chain.operands[k];
    // Comes first because a percent is a quotient, which the last rule would put in brackets:
    // x·12% and not x·(12%).
    if (IsPercent(operand)) return false;
    const bool negation = operand.kind == Expression::Kind::kNegation;
    if (chain.ChainLayer() == Layer::kSum) {
      // The first operand is worked out first anyway, so (x−2)−3 loses its brackets while x−(2−3)
      // keeps them. Products and quotients in a sum need none.
      return k > 0 && (negation || IsChainOf(operand, {Layer::kSum}));
    }
    if (IsChainOf(operand, {Layer::kSum})) return true;
    // links[k] joins operand k to the next one, so the last operand has none and the size is
    // tested first. For (2·x)% the link after 2·x is unwritten, and without brackets the "%" would
    // seem to belong to x alone.
    const bool beforeUnwritten = k + 1 < chain.operands.size() && Unwritten(chain.links[k]);
    return (k > 0 || beforeUnwritten) &&
           (negation || IsChainOf(operand, {Layer::kProduct, Layer::kQuotient}));
  }

  Box Row(const Expression& chain) const {
    Box row;
    for (std::size_t k = 0; k < chain.operands.size(); ++k) {
      if (k > 0) {
        const Link& link = chain.links[k - 1];
        if (Unwritten(link) && link.operation == Operation::kDivide) {
          row.parts.push_back(Leaf(Box::Kind::kOperator, u"%"));
          // Skips the divisor as well as its sign, since "%" stands for both: 12:100 with an
          // unwritten link becomes 12%.
          continue;
        }
        row.parts.push_back(Leaf(Box::Kind::kOperator, SignOf(link)));
      }
      row.parts.push_back(Wrapped(Set(chain.operands[k]), Bracketed(chain, k)));
    }
    return row;
  }

  Text SignOf(const Link& link) const {
    switch (link.operation) {
      case Operation::kAdd:
        return u"+";
      case Operation::kSubtract:
        return Text(1, kMinus);
      case Operation::kMultiply:
        return Unwritten(link) ? Text(1, kInvisibleTimes) : Text(u"\u00B7");
      // Row has already turned an unwritten division into "%", so a division that arrives here has
      // its sign written.
      default:
        return u":";
    }
  }

  // a/b/c is (a to the b) to the c: each power but the first is the base of
  // the next, in brackets.
  Box Power(const Expression& chain) const {
    const Expression& first = chain.operands.front();
    // A negative base needs its brackets, since (−x)² without them would read as −(x²).
    Box base = Wrapped(Set(first), !first.IsAtom());
    for (std::size_t k = 1; k < chain.operands.size(); ++k) {
      Box power{Box::Kind::kPower, {}, {}};
      power.parts.push_back(Wrapped(std::move(base), k > 1));
      // The exponent gets no brackets here because its raised place already groups it. The plain
      // line, which has no raised place, adds them in AppendLine.
      power.parts.push_back(Set(chain.operands[k]));
      base = std::move(power);
    }
    return base;
  }

  // Each further index puts the root so far under a new radical, so 16\2\2 becomes √√16. The
  // radical covers its whole radicand, so no brackets are needed.
  Box Root(const Expression& chain) const {
    Box root = Set(chain.operands.front());
    for (std::size_t k = 1; k < chain.operands.size(); ++k) {
      Box radical{Box::Kind::kRoot, {}, {}};
      radical.parts.push_back(std::move(root));
      const Expression& index = chain.operands[k];
      // An index of 2 is left out, and the writers know a square root by its single part.
      if (index.kind != Expression::Kind::kNumber || index.number != u"2") {
        radical.parts.push_back(Set(index));
      }
      root = std::move(radical);
    }
    return root;
  }

  Notation notation_;
};

// A binary operator with a blank each side; "·", "%" and the product without
// a sign stand close.
bool IsSpaced(const Box& box) {
  // The minus of a negation has the same text but arrives as kPrefix, which AppendLine writes
  // without blanks: −x, but 5 − x.
  return box.text == u"+" || box.text == TextView(&kMinus, 1) || box.text == u":" ||
         box.text == u"=";
}

// Tells the plain line when to add round brackets of its own. A box already in brackets counts as
// single, so none are doubled.
bool IsSingle(const Box& box) {
  return box.kind == Box::Kind::kNumber || box.kind == Box::Kind::kUnknown ||
         box.kind == Box::Kind::kBrackets;
}

// The sign of a root of index 3 or 4, or nothing.
Text RadicalSign(const Box& root) {
  if (root.parts.size() == 1) return u"√";
  const Box& index = root.parts[1];
  if (index.kind == Box::Kind::kNumber && index.text == u"3") return u"∛";
  if (index.kind == Box::Kind::kNumber && index.text == u"4") return u"∜";
  // An empty result tells AppendLine to write out the index itself.
  return {};
}

void AppendMathMl(const Box& box, Text& out) {
  switch (box.kind) {
    case Box::Kind::kRow:
      out += u"<mrow>";
      // The row element makes the parts count as one child. Powers and indexed roots take exactly
      // two children, so an exponent such as 1:2 would break them if its parts stood loose.
      for (const Box& part : box.parts) AppendMathMl(part, out);
      out += u"</mrow>";
      return;
    case Box::Kind::kNumber:
      out += Joined({u"<mn>", EscapedForHtml(box.text), u"</mn>"});
      return;
    case Box::Kind::kUnknown:
      out += Joined({u"<mi>", box.text, u"</mi>"});
      return;
    case Box::Kind::kOperator:
      out += Joined({u"<mo>", EscapedForHtml(box.text), u"</mo>"});
      return;
    case Box::Kind::kPrefix:
      // The form is given outright so that a renderer spaces the minus as a sign and not as a
      // subtraction.
      out += Joined({u"<mo form=\"prefix\">", box.text, u"</mo>"});
      return;
    case Box::Kind::kPower:
      out += u"<msup>";
      AppendMathMl(box.parts[0], out);
      AppendMathMl(box.parts[1], out);
      out += u"</msup>";
      return;
    case Box::Kind::kRoot:
      out += box.parts.size() == 1 ? u"<msqrt>" : u"<mroot>";
      // The parts stand in the order MathML wants, radicand first and then index.
      for (const Box& part : box.parts) AppendMathMl(part, out);
      out += box.parts.size() == 1 ? u"</msqrt>" : u"</mroot>";
      return;
    case Box::Kind::kBrackets:
      out += u"<mrow><mo>(</mo>";
      AppendMathMl(box.parts[0], out);
      out += u"<mo>)</mo></mrow>";
      return;
  }
}

// The rich text and the plain line differ in powers and roots only.
enum class Line { kRich, kPlain };

// Writes both line forms in one walk, adding to the end of out. Text that goes into rich text is
// escaped or wrapped in tags, while the plain line takes it as it is.
void AppendLine(const Box& box, Line line, Text& out) {
  switch (box.kind) {
    case Box::Kind::kRow:
      for (const Box& part : box.parts) AppendLine(part, line, out);
      return;
    case Box::Kind::kNumber:
    case Box::Kind::kPrefix:
      out += line == Line::kRich ? EscapedForHtml(box.text) : box.text;
      return;
    case Box::Kind::kUnknown:
      out += line == Line::kRich ? Joined({u"<i>", box.text, u"</i>"}) : box.text;
      return;
    case Box::Kind::kOperator:
      // Nothing is written for a product without a sign, so 2 and x simply stand together as 2x.
      if (box.text == TextView(&kInvisibleTimes, 1)) return;
      out += IsSpaced(box) ? Joined({u" ", box.text, u" "}) : box.text;
      return;
    case Box::Kind::kBrackets:
      out += u'(';
      AppendLine(box.parts[0], line, out);
      out += u')';
      return;
    case Box::Kind::kPower:
      AppendLine(box.parts[0], line, out);
      if (line == Line::kRich) {
        out += u"<sup>";
        AppendLine(box.parts[1], line, out);
        out += u"</sup>";
        return;
      }
      out += u'^';
      // Brackets keep a longer exponent whole on one line: x^(1 : 2), where x^1 : 2 would read as
      // a quotient.
      if (!IsSingle(box.parts[1])) out += u'(';
      AppendLine(box.parts[1], line, out);
      if (!IsSingle(box.parts[1])) out += u')';
      return;
    case Box::Kind::kRoot:
      break;
  }
  const Text sign = RadicalSign(box);
  if (line == Line::kRich) {
    // With no sign of its own for the index, a fifth root gets a raised 5 before "√". The sign
    // added afterwards is empty and changes nothing.
    if (sign.empty()) {
      out += u"<sup>";
      AppendLine(box.parts[1], line, out);
      out += u"</sup>√";
    }
    out += sign + u"<span style=\"text-decoration: overline\">";
    AppendLine(box.parts[0], line, out);
    out += u"</span>";
    return;
  }
  // The plain line puts such an index in square brackets, as in √[5](x + 1).
  if (sign.empty()) {
    out += u"√[";
    AppendLine(box.parts[1], line, out);
    out += u']';
  }
  out += sign;
  // The overline that shows how far a root reaches is missing here, so a radicand of more than a
  // single term gets round brackets.
  const bool single = IsSingle(box.parts[0]);
  if (!single) out += u'(';
  AppendLine(box.parts[0], line, out);
  if (!single) out += u')';
}

}  // namespace

// Both sides go through the same Typesetter, and the equals sign is an ordinary operator box,
// which gets its blanks from IsSpaced.
Box TypesetEquation(const Equation& equation, Notation notation) {
  const Typesetter typesetter(notation);
  Box row;
  row.parts.push_back(typesetter.Set(equation.left));
  row.parts.push_back(Leaf(Box::Kind::kOperator, u"="));
  row.parts.push_back(typesetter.Set(equation.right));
  return row;
}

Text WriteMathMl(const Box& box) {
  Text out = u"<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";
  AppendMathMl(box, out);
  return out + u"</math>";
}

Text WriteRichText(const Box& box) {
  Text out;
  AppendLine(box, Line::kRich, out);
  return out;
}

Text WritePlainText(const Box& box) {
  Text out;
  AppendLine(box, Line::kPlain, out);
  return out;
}

Text EscapedForHtml(TextView text) {
  Text out;
  // One pass over the characters, so the "&" of an entity just written is not escaped again.
  for (const char16_t c : text) {
    switch (c) {
      case u'&':
        out += u"&amp;";
        break;
      case u'<':
        out += u"&lt;";
        break;
      case u'>':
        out += u"&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace jelk
