// School notation against Jelk's notation, on seeded random equations:
// - equations in Jelk's notation without powers (x once; +, -, ·, :, \2;
//   negative numbers), written out as a pupil writes them, with products
//   without a sign and the fewest brackets ordinary precedence needs, solve
//   after translation to the same result line as the original;
// - random texts over the characters of school notation are refused or
//   translated into text that passes the seventeen checks, reads as Jelk's
//   grammar and means what the school reading means.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "checks/check_equation.h"
#include "school/jelk_reader.h"
#include "school/school_notation.h"
#include "solve/solve_command.h"

namespace jelk {
namespace {

using Kind = Expression::Kind;

int Pick(std::mt19937& random, int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

template <std::size_t n>
const char* PickOf(std::mt19937& random, const char* const (&choices)[n]) {
  return choices[Pick(random, static_cast<int>(n))];
}

// A random side: x in it when withUnknown. A product or quotient never has
// one of its own kind as an operand, whose brackets school notation would
// leave out: that regrouping is the same number, but Jelk approximates
// quotients place by place, so the result line could differ in its last
// place.
Expression RandomSide(std::mt19937& random, int depth, bool withUnknown) {
  if (depth == 0 || Pick(random, 4) == 0) {
    if (withUnknown) return Expression::Unknown();
    static const char* const kNumbers[] = {"0", "1",  "2",   "3",   "4",   "5",
                                           "7", "12", "0.5", "2.5", "1.25"};
    Expression number = Expression::Number(FromUtf8(PickOf(random, kNumbers)));
    return Pick(random, 5) == 0 ? Expression::Negation(number) : number;
  }
  const int shape = Pick(random, 6);
  if (shape == 5) {
    Expression root = RandomSide(random, depth - 1, withUnknown);
    if (root.kind == Kind::kChain && root.ChainLayer() == Layer::kRoot) return root;
    return Expression::Chain(std::move(root), {Operation::kRoot}, Expression::Number(u"2"));
  }
  static const Operation kOperations[] = {Operation::kAdd, Operation::kSubtract,
                                          Operation::kMultiply, Operation::kDivide};
  const Operation operation = kOperations[shape % 4];
  const bool unknownLeft = Pick(random, 2) == 0;
  Expression left = RandomSide(random, depth - 1, withUnknown && unknownLeft);
  Expression right = RandomSide(random, depth - 1, withUnknown && !unknownLeft);
  const auto sameKind = [operation](const Expression& e) {
    return LayerOf(operation) != Layer::kSum && e.kind == Kind::kChain &&
           e.ChainLayer() == LayerOf(operation);
  };
  if (sameKind(left) || sameKind(right)) return left.UnknownCount() > 0 ? left : right;
  Expression chain = Expression::Chain(std::move(left), {operation}, std::move(right));
  if (shape == 4 && Pick(random, 3) == 0) return Expression::Negation(std::move(chain));
  return chain;
}

// Jelk's notation with the brackets its checks ask for: every chain inside
// another in brackets but a sum that begins a sum.
std::string JelkOf(const Expression& e) {
  switch (e.kind) {
    case Kind::kNumber:
      return ToUtf8(e.number);
    case Kind::kUnknown:
      return "x";
    case Kind::kNegation:
      return e.operands[0].IsAtom() ? "-" + JelkOf(e.operands[0])
                                    : "-(" + JelkOf(e.operands[0]) + ")";
    case Kind::kChain:
      break;
  }
  static const char* const kSigns[] = {"+", "-", "·", ":", "/", "\\"};
  std::string text;
  for (std::size_t k = 0; k < e.operands.size(); ++k) {
    if (k > 0) text += kSigns[static_cast<int>(e.links[k - 1].operation)];
    const Expression& operand = e.operands[k];
    const bool joins = k == 0 && e.ChainLayer() == Layer::kSum && operand.kind == Kind::kChain &&
                       operand.ChainLayer() == Layer::kSum;
    text += operand.kind == Kind::kChain && !joins ? "(" + JelkOf(operand) + ")" : JelkOf(operand);
  }
  return text;
}

// School notation as a pupil types it, in one of the ways school writes each
// sign, with the fewest brackets that ordinary precedence needs.
class SchoolWriter {
 public:
  explicit SchoolWriter(std::mt19937& random) : random_(random) {}

  std::string Write(const Expression& e) {
    switch (e.kind) {
      case Kind::kNumber: {
        std::string number = ToUtf8(e.number);
        if (Pick(random_, 2) == 0) std::replace(number.begin(), number.end(), '.', ',');
        return number;
      }
      case Kind::kUnknown:
        return Pick(random_, 6) == 0 ? "X" : "x";
      case Kind::kNegation: {
        const Expression& operand = e.operands[0];
        return PickOf(random_, kMinus) + Bracketed(operand, Level(operand) <= 1);
      }
      case Kind::kChain:
        break;
    }
    if (e.ChainLayer() == Layer::kRoot) {
      const Expression& radicand = e.operands[0];
      if (Pick(random_, 3) == 0) return "sqrt(" + Write(radicand) + ")";
      return "√" + Bracketed(radicand, !radicand.IsAtom());
    }
    const Expression& left = e.operands[0];
    const Expression& right = e.operands[1];
    const int level = Level(e);
    const bool leftBracketed = Level(left) < level;
    const std::string leftText = Bracketed(left, leftBracketed);
    const std::string rightText = Bracketed(right, Level(right) <= level);
    return leftText + Sign(e.links[0].operation, left, leftBracketed, leftText, rightText) +
           rightText;
  }

 private:
  static constexpr const char* kMinus[] = {"-", "−", "–"};

  // 1 for sums and negations, 2 for products and quotients, 3 for single terms.
  static int Level(const Expression& e) {
    if (e.kind == Kind::kNegation) return 1;
    if (e.kind != Kind::kChain || e.ChainLayer() == Layer::kRoot) return 3;
    return e.ChainLayer() == Layer::kSum ? 1 : 2;
  }

  std::string Bracketed(const Expression& e, bool bracketed) {
    return bracketed ? "(" + Write(e) + ")" : Write(e);
  }

  // A product without a sign where school writes one: a number, x or ")"
  // before x, "(" or a root, or ")" before a number; never after a root of a
  // bare number, or after a product or quotient that is not in brackets.
  static bool MayLeaveOutTimes(const Expression& left, bool leftBracketed,
                               const std::string& leftText, const std::string& rightText) {
    const char last = leftText.back();
    const bool endsFactor =
        (last >= '0' && last <= '9') || last == 'x' || last == 'X' || last == ')';
    const bool startsFactor = rightText[0] == 'x' || rightText[0] == 'X' || rightText[0] == '(' ||
                              rightText.starts_with("√") || rightText.starts_with("sqrt") ||
                              (last == ')' && rightText[0] >= '0' && rightText[0] <= '9');
    const bool bareRoot =
        left.kind == Kind::kChain && left.ChainLayer() == Layer::kRoot && leftText.back() != ')';
    const bool openChain =
        left.kind == Kind::kChain && left.ChainLayer() != Layer::kRoot && !leftBracketed;
    return endsFactor && startsFactor && !bareRoot && !openChain;
  }

  std::string Sign(Operation operation, const Expression& left, bool leftBracketed,
                   const std::string& leftText, const std::string& rightText) {
    static const char* const kTimes[] = {"*", "·", "×", "⋅"};
    static const char* const kDivide[] = {"/", ":", "÷"};
    switch (operation) {
      case Operation::kAdd:
        return "+";
      case Operation::kSubtract:
        return PickOf(random_, kMinus);
      case Operation::kMultiply:
        if (MayLeaveOutTimes(left, leftBracketed, leftText, rightText) && Pick(random_, 4) > 0) {
          return "";
        }
        return PickOf(random_, kTimes);
      default:
        return PickOf(random_, kDivide);
    }
  }

  std::mt19937& random_;
};

// The line under the last "Utfall:", or the message.
std::string Result(const SolveOutcome& outcome) {
  if (outcome.kind != SolveOutcome::Kind::kLines) return ToUtf8(outcome.message);
  const std::vector<Text> lines = outcome.Lines();
  for (std::size_t k = lines.size(); k-- > 1;) {
    if (lines[k - 1] == u"Utfall:") return ToUtf8(lines[k]);
  }
  return {};
}

TEST(SchoolNotation, RandomJelkEquationsSolveAlikeWrittenAsAtSchool) {
  std::mt19937 random(35);
  SolveOptions options;
  int solved = 0;
  for (int k = 0; k < 1500; ++k) {
    const bool unknownLeft = Pick(random, 3) > 0;
    Equation equation{RandomSide(random, 3, unknownLeft), RandomSide(random, 2, !unknownLeft)};
    const std::string jelk = JelkOf(equation.left) + "=" + JelkOf(equation.right);
    ASSERT_EQ(CheckEquation(FromUtf8(jelk)), Refusal::kNone) << jelk;
    SchoolWriter writer(random);
    const std::string school = writer.Write(equation.left) + (Pick(random, 2) ? " = " : "=") +
                               writer.Write(equation.right);
    const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(school));
    ASSERT_TRUE(translation.Translated()) << school << ": " << ToUtf8(translation.Reason());
    const SolveOutcome original = SolveEquation(FromUtf8(jelk), options);
    const SolveOutcome translated = SolveEquation(translation.jelkForm, options);
    EXPECT_EQ(Result(translated), Result(original))
        << jelk << " written " << school << " read " << ToUtf8(translation.jelkForm);
    solved += original.kind == SolveOutcome::Kind::kLines ? 1 : 0;
  }
  // Most of them solve, so that the lines compared are mostly results.
  EXPECT_GT(solved, 1000);
}

// The value of a side at x, as school notation means it.
double Evaluate(const Expression& e, double x) {
  switch (e.kind) {
    case Kind::kNumber:
      return std::stod(ToUtf8(e.number));
    case Kind::kUnknown:
      return x;
    case Kind::kNegation:
      return -Evaluate(e.operands[0], x);
    case Kind::kChain:
      break;
  }
  double value = Evaluate(e.operands[0], x);
  for (std::size_t k = 1; k < e.operands.size(); ++k) {
    const double operand = Evaluate(e.operands[k], x);
    switch (e.links[k - 1].operation) {
      case Operation::kAdd:
        value += operand;
        break;
      case Operation::kSubtract:
        value -= operand;
        break;
      case Operation::kMultiply:
        value *= operand;
        break;
      case Operation::kDivide:
        value /= operand;
        break;
      case Operation::kPower:
        value = std::pow(value, operand);
        break;
      case Operation::kRoot:
        value = std::pow(value, 1 / operand);
        break;
    }
  }
  return value;
}

bool Alike(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  if (std::isinf(a) || std::isinf(b)) return a == b;
  return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// A random text over the characters of school notation, shaped mostly as an
// equation with x once, so that many of them translate: operands with signs,
// roots and brackets before them and powers, "%" and brackets after them,
// joined by any sign of an operation or by none, and now and then any
// character at all.
std::string RandomSchoolText(std::mt19937& random) {
  static const char* const kBefore[] = {"",  "",  "",  "-", "−",     "+",
                                        "(", "(", "√", "∛", "sqrt(", "-("};
  static const char* const kOperands[] = {"0", "1", "2", "3", "9", "12", "2,5", "0.5", "x"};
  static const char* const kAfter[] = {"",  "",  "",   "",    ")",    ")", "²",
                                       "³", "%", "^2", "^-1", "^(2)", ")²"};
  static const char* const kBetween[] = {"+", "-", "−", "–", "*", "×", "⋅", "·",
                                         "/", "÷", ":", "^", "",  "",  " ", "="};
  static const char* const kAny[] = {",", ".", "X", "(", ")", "=", "a", "\\", "²", "√", "%"};
  std::string text;
  const int operands = 2 + Pick(random, 5);
  const int unknownAt = Pick(random, operands);
  const int equalsAt = 1 + Pick(random, operands - 1);
  for (int k = 0; k < operands; ++k) {
    if (k > 0) text += k == equalsAt ? "=" : PickOf(random, kBetween);
    text += PickOf(random, kBefore);
    text += k == unknownAt ? "x" : PickOf(random, kOperands);
    text += PickOf(random, kAfter);
    if (Pick(random, 12) == 0) text += PickOf(random, kAny);
  }
  return text;
}

TEST(SchoolNotation, RandomTextsAreRefusedOrPassTheChecksMeaningTheSame) {
  std::mt19937 random(3535);
  int translated = 0;
  for (int k = 0; k < 40000; ++k) {
    const std::string text = RandomSchoolText(random);
    const SchoolTranslation translation = TranslateSchoolNotation(FromUtf8(text));
    if (!translation.Translated()) {
      EXPECT_FALSE(translation.Reason().empty()) << text;
      continue;
    }
    ++translated;
    ASSERT_EQ(CheckEquation(translation.jelkForm), Refusal::kNone)
        << text << " read " << ToUtf8(translation.jelkForm);
    const std::optional<Equation> read = ReadJelkNotation(translation.jelkForm);
    ASSERT_TRUE(read.has_value()) << text << " read " << ToUtf8(translation.jelkForm);
    // Collecting x may change the sides round.
    const bool collected = !translation.collectionBlock.empty();
    for (const double x : {-2.5, 0.5, 3.0}) {
      const double school =
          Evaluate(translation.equation.left, x) - Evaluate(translation.equation.right, x);
      const double jelk = Evaluate(read->left, x) - Evaluate(read->right, x);
      EXPECT_TRUE(Alike(school, jelk) || (collected && Alike(school, -jelk)))
          << text << " read " << ToUtf8(translation.jelkForm) << " at " << x;
    }
  }
  EXPECT_GT(translated, 2000);
}

}  // namespace
}  // namespace jelk
