// How x is collected, as a pupil does it on paper:
// - each side is taken apart into its terms, a number or a factor times x,
//   each with its sign: a minus before a bracket turns the signs inside it, a
//   factor before or after a bracket multiplies each term inside it (3(x-2)
//   is 3x - 3·2), and a divisor divides each (x/2 is (1:2)x);
// - the x terms of the right side move to the left and the numbers of the
//   left side to the right, each with its sign turned; where the left side
//   has no x, the sides change places first, so that 5=x+x reads x+x=5;
// - the factors of x are added up into one coefficient, (2-1)x=5-3.
// A term without x keeps what was typed, 2^3 or 12% as it stands, so that
// Jelk's arithmetic works out every number the pupil wrote.
#include "school/collection.h"

#include <cstddef>
#include <utility>

#include "school/exact_value.h"
#include "school/typesetting.h"

namespace jelk {
namespace {

// The most parts of the rewritten terms. A factor before a long bracket is
// written again for every term in it; past this the rewrite is longer than
// any equation a solve takes.
constexpr std::size_t kMostParts = 100000;

constexpr Link kTimes{Operation::kMultiply, false};
constexpr Link kTimesUnwritten{Operation::kMultiply, true};

struct Term {
  bool negative = false;
  bool withUnknown = false;
  // x alone, without a factor of its own.
  bool bare = false;
  // The number, or the factor of x.
  Expression value;
};
using Terms = std::vector<Term>;

std::size_t PartsOf(const Expression& e) {
  std::size_t parts = 1;
  for (const Expression& operand : e.operands) parts += PartsOf(operand);
  return parts;
}

// Takes a side apart into its terms; refuses what is not linear in x.
class Expander {
 public:
  bool Failed() const { return refusal_ != SchoolRefusal::kNone; }
  SchoolRefusal Refusal() const { return refusal_; }

  Terms TermsOf(const Expression& side) {
    Terms terms;
    Append(side, false, terms);
    return terms;
  }

 private:
  void Fail(SchoolRefusal refusal) {
    if (!Failed()) refusal_ = refusal;
  }

  void Push(Term term, Terms& out) {
    parts_ += term.bare ? 1 : PartsOf(term.value);
    if (parts_ > kMostParts) Fail(SchoolRefusal::kCollectionTooLong);
    if (!Failed()) out.push_back(std::move(term));
  }

  void Append(const Expression& e, bool negative, Terms& out) {
    if (Failed()) return;
    switch (e.kind) {
      case Expression::Kind::kUnknown:
        Push({negative, true, true, {}}, out);
        return;
      case Expression::Kind::kNegation:
        Append(e.operands.front(), !negative, out);
        return;
      case Expression::Kind::kNumber:
        Push({negative, false, false, e}, out);
        return;
      case Expression::Kind::kChain:
        break;
    }
    const Layer layer = e.ChainLayer();
    if (layer == Layer::kSum) {
      for (std::size_t k = 0; k < e.operands.size(); ++k) {
        const bool minus = k > 0 && e.links[k - 1].operation == Operation::kSubtract;
        Append(e.operands[k], negative != minus, out);
      }
    } else if (e.UnknownCount() == 0) {
      Push({negative, false, false, e}, out);
    } else if (layer == Layer::kProduct) {
      AppendProduct(e, negative, out);
    } else if (layer == Layer::kQuotient) {
      AppendQuotient(e, negative, out);
    } else {
      Fail(layer == Layer::kPower ? SchoolRefusal::kUnknownInPower
                                  : SchoolRefusal::kUnknownUnderRoot);
    }
  }

  // A factor without its minus, which goes to the term's sign.
  static const Expression& Unsigned(const Expression& factor, bool& negative) {
    if (factor.kind != Expression::Kind::kNegation) return factor;
    negative = !negative;
    return factor.operands.front();
  }

  // A product with x in one factor: that factor's terms, each multiplied by
  // the other factors where they stand, before it or after it.
  void AppendProduct(const Expression& product, bool negative, Terms& out) {
    std::size_t withUnknown = product.operands.size();
    for (std::size_t k = 0; k < product.operands.size(); ++k) {
      if (product.operands[k].UnknownCount() == 0) continue;
      if (withUnknown != product.operands.size()) return Fail(SchoolRefusal::kUnknownTimesUnknown);
      withUnknown = k;
    }
    const Terms inner = TermsOf(product.operands[withUnknown]);
    for (const Term& term : inner) {
      Term multiplied;
      multiplied.negative = negative != term.negative;
      multiplied.withUnknown = term.withUnknown;
      std::vector<Expression> factors;
      for (std::size_t k = 0; k < product.operands.size(); ++k) {
        if (k != withUnknown) {
          factors.push_back(Unsigned(product.operands[k], multiplied.negative));
        } else if (!term.bare) {
          factors.push_back(term.value);
        }
      }
      multiplied.bare = factors.empty();
      if (!factors.empty()) multiplied.value = ProductOf(std::move(factors));
      Push(std::move(multiplied), out);
      if (Failed()) return;
    }
  }

  // A quotient with x in what is divided: each of its terms divided by each
  // divisor in turn; x in a divisor is not linear.
  void AppendQuotient(const Expression& quotient, bool negative, Terms& out) {
    for (std::size_t k = 1; k < quotient.operands.size(); ++k) {
      if (quotient.operands[k].UnknownCount() > 0) return Fail(SchoolRefusal::kUnknownInDivisor);
    }
    const Terms inner = TermsOf(quotient.operands.front());
    for (const Term& term : inner) {
      Term divided;
      divided.negative = negative != term.negative;
      divided.withUnknown = term.withUnknown;
      divided.value = term.bare ? Expression::Number(u"1") : term.value;
      for (std::size_t k = 1; k < quotient.operands.size(); ++k) {
        const Expression& divisor = Unsigned(quotient.operands[k], divided.negative);
        divided.value = Expression::Chain(std::move(divided.value), quotient.links[k - 1], divisor);
      }
      Push(std::move(divided), out);
      if (Failed()) return;
    }
  }

  // The factors as one product, each joined by "·": a product among them
  // gives its own factors.
  static Expression ProductOf(std::vector<Expression> factors) {
    if (factors.size() == 1) return std::move(factors.front());
    Expression product;
    product.kind = Expression::Kind::kChain;
    for (Expression& factor : factors) {
      if (factor.kind == Expression::Kind::kChain && factor.ChainLayer() == Layer::kProduct) {
        for (Expression& inner : factor.operands) product.operands.push_back(std::move(inner));
      } else {
        product.operands.push_back(std::move(factor));
      }
    }
    product.links.assign(product.operands.size() - 1, kTimes);
    return product;
  }

  SchoolRefusal refusal_ = SchoolRefusal::kNone;
  std::size_t parts_ = 0;
};

// A factor times x as school writes it: 2x, (1:2)x, 3·2x.
Expression TimesUnknown(Expression factor) {
  if (factor.kind == Expression::Kind::kChain && factor.ChainLayer() == Layer::kProduct) {
    factor.operands.push_back(Expression::Unknown());
    factor.links.push_back(kTimesUnwritten);
    return factor;
  }
  return Expression::Chain(std::move(factor), kTimesUnwritten, Expression::Unknown());
}

Expression TermExpression(const Term& term) {
  if (!term.withUnknown) return term.value;
  if (term.bare) return Expression::Unknown();
  return TimesUnknown(term.value);
}

// The coefficient of an x term alone: x's factor, 1 for x alone.
Expression CoefficientOf(const Term& term) {
  return term.bare ? Expression::Number(u"1") : term.value;
}

// The terms as one sum, each with its sign; 0 for none.
template <typename Shown>
Expression SumOf(const Terms& terms, Shown shown) {
  if (terms.empty()) return Expression::Number(u"0");
  Expression first = shown(terms.front());
  if (terms.front().negative) first = Expression::Negation(std::move(first));
  if (terms.size() == 1) return first;
  Expression sum;
  sum.kind = Expression::Kind::kChain;
  sum.operands.push_back(std::move(first));
  for (std::size_t k = 1; k < terms.size(); ++k) {
    sum.operands.push_back(shown(terms[k]));
    sum.links.push_back({terms[k].negative ? Operation::kSubtract : Operation::kAdd});
  }
  return sum;
}

Expression SideOf(const Terms& terms) { return SumOf(terms, TermExpression); }

// The terms with or without x, those moved from the other side after them
// with their signs turned.
Terms Gathered(const Terms& kept, const Terms& moved, bool withUnknown) {
  Terms gathered;
  for (const Term& term : kept) {
    if (term.withUnknown == withUnknown) gathered.push_back(term);
  }
  for (const Term& term : moved) {
    if (term.withUnknown != withUnknown) continue;
    gathered.push_back(term);
    gathered.back().negative = !term.negative;
  }
  return gathered;
}

bool HasUnknownTerm(const Terms& terms) {
  for (const Term& term : terms) {
    if (term.withUnknown) return true;
  }
  return false;
}

// Whether Jelk's arithmetic works the expression out exactly: sums and
// products of written numbers are exact, a quotient is approximated place
// by place and a power or root in floating point.
bool WorkedOutExactly(const Expression& e) {
  if (e.kind == Expression::Kind::kChain && e.ChainLayer() != Layer::kSum &&
      e.ChainLayer() != Layer::kProduct) {
    return false;
  }
  for (const Expression& operand : e.operands) {
    if (!WorkedOutExactly(operand)) return false;
  }
  return true;
}

Text PlainText(const Equation& equation) {
  return WritePlainText(TypesetEquation(equation, Notation::kSchool));
}

void AddStep(std::vector<Text>& steps, const Equation& step) {
  Text text = PlainText(step);
  if (steps.empty() || steps.back() != text) steps.push_back(std::move(text));
}

// Where the coefficient is exactly zero, the outcome and what Jelk solves:
// the typed numbers where Jelk works them out exactly, else the zero that
// they are, so that Jelk's places never hide or make a zero.
void ApplyZeroRules(Collection& collection) {
  if (ExactZeroness(collection.coefficient) != Zeroness::kZero) return;
  const Zeroness numbers = ExactZeroness(collection.numbers);
  collection.outcome = numbers == Zeroness::kZero      ? Collection::Outcome::kEveryNumber
                       : numbers == Zeroness::kNotZero ? Collection::Outcome::kNoNumber
                                                       : Collection::Outcome::kDropsOut;
  Equation& solved = collection.oneUnknown;
  if (!WorkedOutExactly(collection.coefficient)) {
    solved.left.operands.front() = Expression::Number(u"0");
  }
  if (numbers == Zeroness::kZero && !WorkedOutExactly(collection.numbers)) {
    solved.right = Expression::Number(u"0");
  }
}

}  // namespace

Collection CollectUnknown(const Equation& equation) {
  Collection collection;
  Expander expander;
  Terms left = expander.TermsOf(equation.left);
  Terms right = expander.TermsOf(equation.right);
  if (expander.Failed()) {
    collection.refusal = expander.Refusal();
    return collection;
  }
  AddStep(collection.steps, equation);
  AddStep(collection.steps, {SideOf(left), SideOf(right)});
  if (!HasUnknownTerm(left)) std::swap(left, right);
  const Terms unknowns = Gathered(left, right, true);
  const Terms numbers = Gathered(right, left, false);
  AddStep(collection.steps, {SideOf(unknowns), SideOf(numbers)});
  collection.coefficient = SumOf(unknowns, CoefficientOf);
  collection.numbers = SideOf(numbers);
  AddStep(collection.steps, {TimesUnknown(collection.coefficient), collection.numbers});
  collection.oneUnknown = {Expression::Chain(collection.coefficient, kTimes, Expression::Unknown()),
                           collection.numbers};
  ApplyZeroRules(collection);
  return collection;
}

std::vector<Text> CollectionBlock(const Collection& collection, TextView jelkForm) {
  std::vector<Text> block{u"Samling:"};
  block.insert(block.end(), collection.steps.begin(), collection.steps.end());
  block.emplace_back(jelkForm);
  if (collection.outcome != Collection::Outcome::kSolves) {
    Text why = Joined({u"x-ene faller bort, fordi ",
                       PlainText({collection.coefficient, Expression::Number(u"0")}),
                       u". Da står det igjen ",
                       PlainText({Expression::Number(u"0"), collection.numbers})});
    switch (collection.outcome) {
      case Collection::Outcome::kEveryNumber:
        why += u", og det er sant for alle x. Derfor er alle tall utfall.";
        break;
      case Collection::Outcome::kNoNumber:
        why += u", og det er ikke sant for noen x. Derfor er det ingen utfall.";
        break;
      default:
        why += u'.';
    }
    block.push_back(std::move(why));
  }
  block.emplace_back();
  return block;
}

}  // namespace jelk
