// The rules of school notation, as Jelk reads it.
//
// Characters:
// - blanks (also the no-break and thin spaces a phone or a word processor
//   types) are dropped first, so "2 000" is 2000;
// - "," or "." between two digits is the decimal point: 2,5 is 2.5; one
//   anywhere else, or two in one number, is refused;
// - "*", "×", "⋅" and "·" are multiplication "·";
// - "/", "÷" and ":" are division ":";
// - "^" raises to the power that follows it, "²" and "³" to 2 and 3; Jelk
//   writes a power with "/";
// - "√" and "sqrt(…)" are the square root, "∛" the cube root; Jelk writes
//   them "\2" and "\3" after the radicand;
// - "−" (U+2212) and "–" (U+2013) are "-"; "X" is "x";
// - "12%" is (12:100);
// - any other character is refused and named.
//
// Products without a sign: a number, ")" or x, and a power's "²", "³" or a
// "%", directly before x, "(" or a root is a product: 2x, 3(x-1), x(2+3),
// 2√x. So is ")" before a number: (x+1)2. A number directly after x, "²", "³"
// or "%" is refused, since x2 may be meant as x·2 or as x².
//
// Order: powers and roots first, then products and quotients, then sums, each
// level from left to right; a power's exponent is read from right to left,
// 2^3^2 is 2^(3^2). A leading minus belongs to what follows it up to the
// next product or sum, so -x^2 is -(x²) and -3x is -(3·x) (the same as
// (-3)·x). Brackets group as usual.
//
// What could be read in two ways is refused rather than guessed at: a product
// without a sign right after a division (1/2x: 1:(2·x) or (1:2)·x?), and a
// root of a bare number or x followed by a power or a product without a sign
// (√2x: √(2·x) or (√2)·x?).
//
// x more than once is collected into one x where the sides are linear in x
// (collection.cpp), and refused where they are not.
//
// Refused as well: no "=" or more than one, an empty side, no x, x in an
// exponent, brackets that do not pair, a sign without what it works on, and
// nesting deeper than kDeepestNesting.
#include "school/school_notation.h"

#include <utility>
#include <vector>

#include "school/collection.h"

namespace jelk {
namespace {

enum class Token {
  kNumber,
  kUnknown,
  kPlus,
  kMinus,
  kTimes,
  kDivide,
  kCaret,
  kSquare,
  kCube,
  kSquareRoot,
  kCubeRoot,
  kPercent,
  kOpen,
  kClose,
  kEquals,
  kEnd,
};

struct Lexeme {
  Token token = Token::kEnd;
  Text text;  // a number in Jelk's form, anything else as typed
};

struct Symbol {
  char16_t character;
  Token token;
};

constexpr Symbol kSymbols[] = {
    {u'x', Token::kUnknown},
    {u'X', Token::kUnknown},
    {u'+', Token::kPlus},
    {u'-', Token::kMinus},
    {u'\u2212', Token::kMinus},
    {u'\u2013', Token::kMinus},
    {u'*', Token::kTimes},
    {u'\u00D7', Token::kTimes},
    {u'\u22C5', Token::kTimes},
    {u'\u00B7', Token::kTimes},
    {u'/', Token::kDivide},
    {u'\u00F7', Token::kDivide},
    {u':', Token::kDivide},
    {u'^', Token::kCaret},
    {u'\u00B2', Token::kSquare},
    {u'\u00B3', Token::kCube},
    {u'\u221A', Token::kSquareRoot},
    {u'\u221B', Token::kCubeRoot},
    {u'%', Token::kPercent},
    {u'(', Token::kOpen},
    {u')', Token::kClose},
    {u'=', Token::kEquals},
};

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsDecimalSign(char16_t c) { return c == u',' || c == u'.'; }

Text WithoutBlanks(TextView text) {
  Text kept;
  for (const char16_t c : text) {
    if (!IsBlank(c)) kept += c;
  }
  return kept;
}

// Whether "sqrt" starts at position at, in any case.
bool SqrtAt(const Text& text, std::size_t at) {
  constexpr TextView kSqrt = u"sqrt";
  if (text.size() - at < kSqrt.size()) return false;
  for (std::size_t k = 0; k < kSqrt.size(); ++k) {
    char16_t c = text[at + k];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != kSqrt[k]) return false;
  }
  return true;
}

struct Lexed {
  std::vector<Lexeme> lexemes;  // ends with kEnd
  SchoolRefusal refusal = SchoolRefusal::kNone;
  Text about;
};

Lexed Refuse(SchoolRefusal refusal, Text about = {}) {
  Lexed lexed;
  lexed.refusal = refusal;
  lexed.about = std::move(about);
  return lexed;
}

// The character at, whole: both halves of a character outside the 16-bit range.
Text CharacterAt(const Text& text, std::size_t at) {
  const bool pair = text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size();
  return text.substr(at, pair ? 2 : 1);
}

Lexed Lex(const Text& text) {
  Lexed lexed;
  lexed.lexemes.reserve(text.size() + 1);
  std::size_t at = 0;
  while (at < text.size()) {
    const char16_t c = text[at];
    if (IsDigit(c)) {
      Text digits;
      while (at < text.size() && IsDigit(text[at])) digits += text[at++];
      if (at + 1 < text.size() && IsDecimalSign(text[at]) && IsDigit(text[at + 1])) {
        digits += u'.';
        ++at;
        while (at < text.size() && IsDigit(text[at])) digits += text[at++];
        if (at < text.size() && IsDecimalSign(text[at])) {
          return Refuse(at + 1 < text.size() && IsDigit(text[at + 1])
                            ? SchoolRefusal::kTwoDecimalSigns
                            : SchoolRefusal::kMisplacedDecimalSign);
        }
      }
      if (at < text.size() && IsDecimalSign(text[at])) {
        return Refuse(SchoolRefusal::kMisplacedDecimalSign);
      }
      lexed.lexemes.push_back({Token::kNumber, std::move(digits)});
      continue;
    }
    if (IsDecimalSign(c)) return Refuse(SchoolRefusal::kMisplacedDecimalSign);
    if (SqrtAt(text, at)) {
      if (at + 4 >= text.size() || text[at + 4] != u'(') {
        return Refuse(SchoolRefusal::kSqrtWithoutBracket);
      }
      lexed.lexemes.push_back({Token::kSquareRoot, text.substr(at, 4)});
      at += 4;
      continue;
    }
    const Symbol* found = nullptr;
    for (const Symbol& symbol : kSymbols) {
      if (symbol.character == c) found = &symbol;
    }
    if (found == nullptr) return Refuse(SchoolRefusal::kUnknownCharacter, CharacterAt(text, at));
    lexed.lexemes.push_back({found->token, Text(1, c)});
    ++at;
  }
  lexed.lexemes.push_back({Token::kEnd, {}});
  return lexed;
}

bool StartsOperand(Token token) {
  switch (token) {
    case Token::kNumber:
    case Token::kUnknown:
    case Token::kOpen:
    case Token::kSquareRoot:
    case Token::kCubeRoot:
    case Token::kPlus:
    case Token::kMinus:
      return true;
    default:
      return false;
  }
}

// A sign that works on what stands before it: it cannot begin a side or a
// bracket.
bool NeedsOperandBefore(Token token) {
  switch (token) {
    case Token::kTimes:
    case Token::kDivide:
    case Token::kCaret:
    case Token::kSquare:
    case Token::kCube:
    case Token::kPercent:
      return true;
    default:
      return false;
  }
}

// An operand that ends with one of these and is followed by x, "(" or a root
// is a product without a sign.
bool EndsFactor(Token token) {
  switch (token) {
    case Token::kNumber:
    case Token::kUnknown:
    case Token::kClose:
    case Token::kSquare:
    case Token::kCube:
    case Token::kPercent:
      return true;
    default:
      return false;
  }
}

bool StartsUnsignedFactor(Token token) {
  return token == Token::kUnknown || token == Token::kOpen || token == Token::kSquareRoot ||
         token == Token::kCubeRoot;
}

// An operand joined to what stands before it: a chain of the same layer takes
// it as one more operand, which keeps the meaning, since a chain is worked
// out from the left.
Expression Joined(Expression left, Link link, Expression right) {
  if (left.kind == Expression::Kind::kChain && left.ChainLayer() == LayerOf(link.operation)) {
    left.operands.push_back(std::move(right));
    left.links.push_back(link);
    return left;
  }
  return Expression::Chain(std::move(left), link, std::move(right));
}

// Recursive descent over the lexemes, one function a level of precedence. A
// refusal is kept and every level returns at once after it.
class Reader {
 public:
  explicit Reader(std::vector<Lexeme> lexemes) : lexemes_(std::move(lexemes)) {}

  bool Failed() const { return refusal_ != SchoolRefusal::kNone; }
  SchoolRefusal Refusal() const { return refusal_; }
  const Text& About() const { return about_; }

  // A side up to the "=" or the end.
  Expression Side(Token end) {
    if (Current() == Token::kEquals || Current() == Token::kEnd) {
      Fail(SchoolRefusal::kEmptySide);
      return {};
    }
    if (!StartOfGroup()) return {};
    Expression side = Sum();
    if (Failed()) return {};
    // Only a ")" can stand where the side should end.
    if (Current() != end) {
      Fail(SchoolRefusal::kClosingNotOpened);
    } else {
      ++at_;
    }
    return side;
  }

 private:
  Token Current() const { return lexemes_[at_].token; }
  // The lexeme consumed last.
  Token Previous() const { return at_ == 0 ? Token::kEnd : lexemes_[at_ - 1].token; }

  void Fail(SchoolRefusal refusal, Text about = {}) {
    if (Failed()) return;
    refusal_ = refusal;
    about_ = std::move(about);
  }

  // Consumes a sign and checks that something it can work on follows it.
  bool TakeSign() {
    const Text& sign = lexemes_[at_++].text;
    if (StartsOperand(Current())) return true;
    Fail(SchoolRefusal::kNothingAfter, sign);
    return false;
  }

  // What may begin a side or a bracket.
  bool StartOfGroup() {
    if (NeedsOperandBefore(Current())) {
      Fail(SchoolRefusal::kNothingBefore, lexemes_[at_].text);
      return false;
    }
    if (Current() == Token::kClose) {
      Fail(SchoolRefusal::kClosingNotOpened);
      return false;
    }
    return true;
  }

  bool Deeper() {
    if (++depth_ <= kDeepestNesting) return true;
    Fail(SchoolRefusal::kTooDeep);
    return false;
  }

  Expression Sum() {
    Expression sum = Term();
    while (!Failed() && (Current() == Token::kPlus || Current() == Token::kMinus)) {
      const Operation operation =
          Current() == Token::kPlus ? Operation::kAdd : Operation::kSubtract;
      if (!TakeSign()) break;
      sum = Joined(std::move(sum), {operation}, Term());
    }
    return sum;
  }

  // Products and quotients in turn nest one in the other, (a·b):c, so each
  // change between them counts towards the depth.
  Expression Term() {
    const int depth = depth_;
    Expression term = Signed();
    bool afterDivision = false;
    while (!Failed()) {
      if (Current() == Token::kTimes || Current() == Token::kDivide) {
        const Operation operation =
            Current() == Token::kTimes ? Operation::kMultiply : Operation::kDivide;
        if (!TakeSign()) break;
        term = Nested(std::move(term), {operation}, Signed());
        afterDivision = operation == Operation::kDivide;
      } else if (ImpliedProductFollows()) {
        if (afterDivision) Fail(SchoolRefusal::kUnclearDivision);
        term = Nested(std::move(term), {Operation::kMultiply, true}, Power());
      } else {
        if (Current() == Token::kNumber) Fail(SchoolRefusal::kNumberAfterUnknown);
        break;
      }
    }
    depth_ = depth;
    return term;
  }

  // Joined, counting a new chain around what stands before it as one level
  // deeper.
  Expression Nested(Expression left, Link link, Expression right) {
    const bool joins =
        left.kind == Expression::Kind::kChain && left.ChainLayer() == LayerOf(link.operation);
    if (!joins && !Deeper()) return {};
    return Joined(std::move(left), link, std::move(right));
  }

  bool ImpliedProductFollows() const {
    return (EndsFactor(Previous()) && StartsUnsignedFactor(Current())) ||
           (Previous() == Token::kClose && Current() == Token::kNumber);
  }

  Expression Signed() {
    if (Current() != Token::kMinus && Current() != Token::kPlus) return Power();
    const bool minus = Current() == Token::kMinus;
    if (!TakeSign() || !Deeper()) return {};
    Expression operand = Signed();
    --depth_;
    return minus ? Expression::Negation(std::move(operand)) : operand;
  }

  // A percent is its own division by 100, never joined to a chain before it,
  // so that (x:2)% is not written back as x:2%.
  Expression Power() {
    const int depth = depth_;
    Expression power = Primary();
    while (!Failed()) {
      if (Current() == Token::kSquare || Current() == Token::kCube) {
        const Text exponent = Current() == Token::kSquare ? u"2" : u"3";
        ++at_;
        power = Nested(std::move(power), {Operation::kPower}, Expression::Number(exponent));
      } else if (Current() == Token::kPercent) {
        ++at_;
        if (!Deeper()) break;
        power = Expression::Chain(std::move(power), {Operation::kDivide, true},
                                  Expression::Number(u"100"));
      } else if (Current() == Token::kCaret) {
        if (!TakeSign() || !Deeper()) break;
        Expression exponent = Signed();
        if (exponent.UnknownCount() > 0) Fail(SchoolRefusal::kUnknownInExponent);
        power = Expression::Chain(std::move(power), {Operation::kPower}, std::move(exponent));
      } else {
        break;
      }
    }
    depth_ = depth;
    return power;
  }

  Expression Primary() {
    const Lexeme& lexeme = lexemes_[at_];
    switch (lexeme.token) {
      case Token::kNumber:
        ++at_;
        return Expression::Number(lexeme.text);
      case Token::kUnknown:
        ++at_;
        return Expression::Unknown();
      case Token::kOpen:
        return Bracketed();
      case Token::kSquareRoot:
      case Token::kCubeRoot:
        return Root();
      default:
        Fail(SchoolRefusal::kNothingBefore, lexeme.text);
        return {};
    }
  }

  Expression Bracketed() {
    ++at_;
    if (!Deeper()) return {};
    if (Current() == Token::kClose) {
      Fail(SchoolRefusal::kEmptyBrackets);
      return {};
    }
    if (Current() == Token::kEquals || Current() == Token::kEnd) {
      Fail(SchoolRefusal::kOpeningNotClosed);
      return {};
    }
    if (!StartOfGroup()) return {};
    Expression inner = Sum();
    if (Failed()) return {};
    if (Current() != Token::kClose) {
      Fail(SchoolRefusal::kOpeningNotClosed);
      return {};
    }
    ++at_;
    --depth_;
    return inner;
  }

  // A root of a bracket covers the bracket; a root of a bare number or x is
  // refused where a power or a product without a sign follows it.
  Expression Root() {
    const Text index = Current() == Token::kSquareRoot ? u"2" : u"3";
    if (!TakeSign() || !Deeper()) return {};
    if (Current() == Token::kPlus || Current() == Token::kMinus) {
      Fail(SchoolRefusal::kNothingAfter, lexemes_[at_ - 1].text);
      return {};
    }
    const bool bare = Current() != Token::kOpen;
    Expression radicand = Primary();
    --depth_;
    if (Failed()) return {};
    if (bare && (StartsUnsignedFactor(Current()) || Current() == Token::kCaret ||
                 Current() == Token::kSquare || Current() == Token::kCube ||
                 Current() == Token::kPercent)) {
      Fail(SchoolRefusal::kUnclearRoot);
      return {};
    }
    return Expression::Chain(std::move(radicand), {Operation::kRoot}, Expression::Number(index));
  }

  std::vector<Lexeme> lexemes_;
  std::size_t at_ = 0;
  int depth_ = 0;
  SchoolRefusal refusal_ = SchoolRefusal::kNone;
  Text about_;
};

SchoolTranslation Refused(SchoolRefusal refusal, Text about = {}) {
  SchoolTranslation translation;
  translation.refusal = refusal;
  translation.about = std::move(about);
  return translation;
}

// The refusals that the lexemes alone decide: the "=", the sides, the x.
SchoolRefusal CountRefusal(const std::vector<Lexeme>& lexemes) {
  std::size_t equals = 0;
  std::size_t unknowns = 0;
  for (const Lexeme& lexeme : lexemes) {
    equals += lexeme.token == Token::kEquals ? 1 : 0;
    unknowns += lexeme.token == Token::kUnknown ? 1 : 0;
  }
  if (equals == 0) return SchoolRefusal::kNoEquals;
  if (equals > 1) return SchoolRefusal::kSeveralEquals;
  if (lexemes.front().token == Token::kEquals ||
      lexemes[lexemes.size() - 2].token == Token::kEquals) {
    return SchoolRefusal::kEmptySide;
  }
  if (unknowns == 0) return SchoolRefusal::kNoUnknown;
  return SchoolRefusal::kNone;
}

}  // namespace

SchoolTranslation TranslateSchoolNotation(TextView text) {
  Lexed lexed = Lex(WithoutBlanks(text));
  if (lexed.refusal != SchoolRefusal::kNone) return Refused(lexed.refusal, std::move(lexed.about));
  if (const SchoolRefusal refusal = CountRefusal(lexed.lexemes); refusal != SchoolRefusal::kNone) {
    return Refused(refusal);
  }
  Reader reader(std::move(lexed.lexemes));
  SchoolTranslation translation;
  translation.equation.left = reader.Side(Token::kEquals);
  if (!reader.Failed()) translation.equation.right = reader.Side(Token::kEnd);
  if (reader.Failed()) return Refused(reader.Refusal(), reader.About());
  if (translation.equation.left.UnknownCount() + translation.equation.right.UnknownCount() == 1) {
    translation.jelkForm = WriteJelkNotation(translation.equation);
    return translation;
  }
  const Collection collection = CollectUnknown(translation.equation);
  if (!collection.Collected()) return Refused(collection.refusal);
  translation.jelkForm = WriteJelkNotation(collection.oneUnknown);
  translation.collectionBlock = CollectionBlock(collection, translation.jelkForm);
  return translation;
}

}  // namespace jelk
