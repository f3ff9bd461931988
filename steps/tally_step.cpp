#include "steps/tally_step.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

#include "digits/digit_string.h"
#include "digits/signed_operation.h"
#include "digits/signs.h"
#include "steps/operation_steps.h"

namespace jelk {
namespace {

constexpr char16_t kStroke = u'I';
constexpr long long kLastSymbolValue = 18;  // "K": larger counts are written in decimal

// The number of strokes of a magnitude: a digit symbol by its value, a longer
// text as a decimal count. Anything else is no strokes.
long long StrokeCount(TextView magnitude) {
  if (magnitude.size() == 1) return SymbolValue(magnitude[0]) > 0 ? SymbolValue(magnitude[0]) : 0;
  long long count = 0;
  return magnitude.size() > 1 && ReadDecimal(magnitude, count) && count > 0 ? count : 0;
}

// The counted value written back: a letter digit up to eighteen unless the
// value must be a decimal count.
Text CountText(long long strokes, bool decimalCount) {
  if (strokes == 0) return u"0";
  if (!decimalCount && strokes <= kLastSymbolValue)
    return Text(1, ValueSymbol(static_cast<int>(strokes)));
  return DecimalText(strokes);
}

std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return a * b;
}

enum class Combination { kJoin, kRemove, kRepeat, kNone };

Combination CombinationOf(const Text& operation) {
  if (operation == u"+") return Combination::kJoin;
  if (operation == u"-") return Combination::kRemove;
  if (operation == u"·") return Combination::kRepeat;
  return Combination::kNone;
}

long long Combine(Combination combination, long long ta, long long tb) {
  switch (combination) {
    case Combination::kJoin:
      return ta + tb;
    case Combination::kRemove:
      return tb <= ta ? ta - tb : 0;
    case Combination::kRepeat:
      return static_cast<long long>(
          SaturatingProduct(static_cast<std::uint64_t>(ta), static_cast<std::uint64_t>(tb)));
    case Combination::kNone:
      break;
  }
  return 0;
}

// The tally's lines, each built in one allocation.
// sign "(" a in brackets, the operation, b in brackets ")=".
Text TaskLine(TextView sign, TextView a, TextView operation, TextView b) {
  Text line;
  line.reserve(sign.size() + a.size() + operation.size() + b.size() + 7);
  line += sign;
  line += u'(';
  AppendBracketed(line, a);
  line += operation;
  AppendBracketed(line, b);
  line += u")=";
  return line;
}

// The tally of a magnitude onto line: the digit zero stays "0".
void AppendTallyText(Text& line, TextView magnitude, long long strokes) {
  if (magnitude == u"0") {
    line += u'0';
  } else {
    line.append(static_cast<std::size_t>(strokes), kStroke);
  }
}

// sign "(+(" the strokes of a ")" the operation "+(" the strokes of b "))=".
Text StrokesTaskLine(TextView sign, TextView magnitudeA, long long ta, TextView operation,
                     TextView magnitudeB, long long tb) {
  Text line;
  line.reserve(sign.size() + operation.size() + static_cast<std::size_t>(ta) +
               static_cast<std::size_t>(tb) + 10);
  line += sign;
  line += u"(+(";
  AppendTallyText(line, magnitudeA, ta);
  line += u')';
  line += operation;
  line += u"+(";
  AppendTallyText(line, magnitudeB, tb);
  line += u"))=";
  return line;
}

// sign "+(" so many strokes ")=".
Text StrokesLine(TextView sign, long long strokes) {
  Text line;
  line.reserve(sign.size() + static_cast<std::size_t>(strokes) + 4);
  line += sign;
  line += u"+(";
  line.append(static_cast<std::size_t>(strokes), kStroke);
  line += u")=";
  return line;
}

// sign "(" tb times "+(" ta strokes ")", joined by "+", ")=".
Text RepeatedStrokesLine(TextView sign, long long ta, long long tb) {
  const auto repeats = static_cast<std::size_t>(tb);
  const auto each = static_cast<std::size_t>(ta);
  Text line;
  line.reserve(sign.size() + repeats * (each + 4) + 3);
  line += sign;
  line += u'(';
  for (std::size_t k = 0; k < repeats; ++k) {
    if (k > 0) line += u'+';
    line += u"+(";
    line.append(each, kStroke);
    line += u')';
  }
  line += u")=";
  return line;
}

// A signed operand of the counting path: its sign and its stroke count.
struct Count {
  char16_t sign = u'+';
  long long strokes = 0;
};

bool ReadCount(const Text& t, Count& count) {
  if (!StartsWithSign(t)) return false;
  count = {t[0], StrokeCount(TextView(t).substr(1))};
  return true;
}

}  // namespace

TallyResult Tally(const Text& a, const Text& operation, const Text& b, TallyCount count,
                  WorkBudget* budget) {
  std::vector<Text> lines;
  lines.reserve(9);
  lines.emplace_back();
  lines.push_back(TaskLine(u"+", a, operation, b));
  const Text valueA = a.size() == 2 ? DigitValue(a) : a;
  const Text valueB = b.size() == 2 ? DigitValue(b) : b;
  const bool valueLine = a.size() > 2 || b.size() > 2;
  if (valueLine) lines.push_back(TaskLine(u"+", valueA, operation, valueB));

  NormalisedOperation n = Normalise(valueA, operation, valueB);
  if (!valueLine) {
    n.first = ValueDigit(n.first);
    n.second = ValueDigit(n.second);
  }
  if (n.sign != u"+" || n.operation != operation || n.first != valueA || n.second != valueB) {
    lines.push_back(TaskLine(n.sign, n.first, n.operation, n.second));
  }
  const TextView magnitudeA = TextView(n.first).substr(n.first.empty() ? 0 : 1);
  const TextView magnitudeB = TextView(n.second).substr(n.second.empty() ? 0 : 1);
  const long long ta = StrokeCount(magnitudeA);
  const long long tb = StrokeCount(magnitudeB);
  const Combination combination = CombinationOf(n.operation);
  const long long r = Combine(combination, ta, tb);

  // The strokes are what can grow large: count them before any is built.
  std::uint64_t strokes =
      SaturatingSum(static_cast<std::uint64_t>(ta), static_cast<std::uint64_t>(tb));
  strokes = SaturatingSum(strokes, static_cast<std::uint64_t>(r));
  if (combination == Combination::kRepeat) {
    strokes = SaturatingSum(strokes, SaturatingProduct(static_cast<std::uint64_t>(tb),
                                                       static_cast<std::uint64_t>(ta) + 4));
  }
  Spend(budget, strokes);

  lines.push_back(StrokesTaskLine(n.sign, magnitudeA, ta, n.operation, magnitudeB, tb));
  if ((combination == Combination::kJoin || combination == Combination::kRemove) && r > 0) {
    lines.push_back(StrokesLine(n.sign, r));
  }
  if (combination == Combination::kRepeat && tb > 0 && r > 0) {
    lines.push_back(RepeatedStrokesLine(n.sign, ta, tb));
    lines.push_back(StrokesLine(n.sign, r));
  }
  const bool decimalCount = count == TallyCount::kDecimal || (combination != Combination::kJoin &&
                                                              combination != Combination::kRemove);
  const Text value = CountText(r, decimalCount);
  lines.push_back(Joined({n.sign, u"+(", value, u")="}));
  lines.push_back(Joined({n.sign, u"(", value, u")"}));
  lines.emplace_back();
  // Each line is counted with the mark that ends it in a list.
  std::uint64_t written = 0;
  for (const Text& line : lines) written += line.size() + 1;
  if (written > strokes) Spend(budget, written - strokes);
  return TallyResult{Joined({n.sign, value}), std::move(lines)};
}

Text TallyValue(const Text& a, const Text& operation, const Text& b, TallyCount count,
                WorkBudget* budget) {
  Count ca;
  Count cb;
  const bool known =
      operation == u"+" || operation == u"-" || operation == u"·" || operation == u":";
  if (!known || !ReadCount(a, ca) || !ReadCount(b, cb)) {
    return Tally(a, operation, b, count, budget).value;
  }
  Spend(budget, 1);

  // The same choice of order and sign as the normalisation of the operation.
  char16_t sign = ca.sign;
  Combination combination = Combination::kJoin;
  long long first = ca.strokes;
  long long second = cb.strokes;
  if (operation == u"·" || operation == u":") {
    sign = SignProduct(ca.sign, cb.sign);
    combination = CombinationOf(operation);
  } else {
    const char16_t added = operation == u"+" ? cb.sign : OtherSign(cb.sign);
    if (ca.sign != added) {
      combination = Combination::kRemove;
      if (ca.strokes < cb.strokes) {
        sign = added;
        first = cb.strokes;
        second = ca.strokes;
      }
    }
  }
  const long long r = Combine(combination, first, second);
  return Text(1, sign) + CountText(r, count == TallyCount::kDecimal ||
                                          combination == Combination::kRepeat ||
                                          combination == Combination::kNone);
}

}  // namespace jelk
