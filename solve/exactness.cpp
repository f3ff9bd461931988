#include "solve/exactness.h"

#include <algorithm>

#include "digits/digit_string.h"
#include "digits/natural.h"

namespace jelk {
namespace {

// The place of the first digit that is not zero; false when there is none.
bool LeadingPlace(TextView number, long long& place) {
  const std::size_t point = std::min(number.find(u'.'), number.size());
  for (std::size_t k = 0; k < number.size(); ++k) {
    if (SymbolValue(number[k]) <= 0) continue;
    place = k < point ? static_cast<long long>(point - k) - 1 : -static_cast<long long>(k - point);
    return true;
  }
  return false;
}

// The magnitude of a signed decimal number without its sign.
TextView Magnitude(TextView number) {
  return !number.empty() && IsOneOf(number.front(), u"+-") ? number.substr(1) : number;
}

// Whether |a| ≤ |b|.
bool AtMostInMagnitude(TextView a, TextView b) {
  DecimalMagnitude am;
  DecimalMagnitude bm;
  return ReadDecimalDigits(Magnitude(a), am) && ReadDecimalDigits(Magnitude(b), bm) &&
         CompareValues(am, bm) <= 0;
}

// shown with its digits below `place` dropped (place above its lowest).
Text CutAt(const Text& shown, long long place) {
  const std::size_t point = std::min(shown.find(u'.'), shown.size());
  if (place < 0) return shown.substr(0, point + 1 + static_cast<std::size_t>(-place));
  Text whole = shown.substr(0, point);
  const std::size_t digits = whole.size() - 1;
  for (std::size_t k = 0; k < std::min(digits, static_cast<std::size_t>(place)); ++k) {
    whole[whole.size() - 1 - k] = u'0';
  }
  return whole;
}

// Whether `cut`, with its last digit at `place`, is the true value cut or
// rounded there: the true value lies within the error of value, and beyond
// it when truncated.
bool IsTrueThere(const Text& value, const ValueError& error, const Text& cut, long long place) {
  const ErrorBound unit = ErrorBound::Units(1, place);
  const ErrorBound half = ErrorBound::Units(5, place - 1);
  const ErrorBound apart = Distance(value, cut);
  if (AtMostInMagnitude(cut, value)) {
    // The true value lies below cut + unit, and (unless truncated) above
    // cut − half a unit.
    return error.bound.Plus(apart).AtMost(unit) && (error.truncated || error.bound.AtMost(half));
  }
  // Rounded up: the true value lies within half a unit of it.
  return error.bound.Plus(apart).AtMost(half);
}

}  // namespace

Exactness ClassifyResult(const Text& value, const ValueError& error, const Text& shown,
                         long long places) {
  Exactness exactness;
  if (error.IsExact() && Distance(value, shown).IsZero()) return exactness;
  if (error.bound.IsUnbounded()) {
    exactness.kind = Exactness::Kind::kDigitsNotComputed;
    return exactness;
  }
  if (IsTrueThere(value, error, shown, -places)) {
    exactness.kind = Exactness::Kind::kApproximate;
    return exactness;
  }
  exactness.kind = Exactness::Kind::kDigitsNotComputed;
  long long leading = 0;
  if (!LeadingPlace(shown, leading)) return exactness;
  // The lowest place where the digits are true: none lies below the error's.
  for (long long place = std::max(error.bound.LowestPlace(), -places + 1); place <= leading;
       ++place) {
    if (IsTrueThere(value, error, CutAt(shown, place), place)) {
      exactness.computedDigits = leading - place + 1;
      break;
    }
  }
  return exactness;
}

Exactness LeastExact(const Exactness& a, const Exactness& b) {
  if (a.kind != b.kind) return a.kind > b.kind ? a : b;
  if (a.kind != Exactness::Kind::kDigitsNotComputed) return a;
  if (a.computedDigits != b.computedDigits) return a.computedDigits < b.computedDigits ? a : b;
  Exactness least = a;
  least.limitedByPowers = a.limitedByPowers || b.limitedByPowers;
  return least;
}

ValueError SumError(const NormalisedOperation& n, const Text& first, const ValueError& ea,
                    const ValueError& eb) {
  if (ea.IsExact() && eb.IsExact()) return ValueError();
  ValueError sum{ea.bound.Plus(eb.bound), false};
  if (n.operation == u"+") {
    sum.truncated = ea.truncated && eb.truncated;
  } else {
    // A difference of magnitudes stays below the true one only when the
    // larger is cut and the smaller exact.
    const bool firstIsLarger = Magnitude(first) == Magnitude(n.first);
    const ValueError& larger = firstIsLarger ? ea : eb;
    const ValueError& smaller = firstIsLarger ? eb : ea;
    sum.truncated = larger.truncated && smaller.IsExact();
  }
  return sum;
}

ValueError ProductError(const Text& a, const Text& b, const ValueError& ea, const ValueError& eb) {
  if (ea.IsExact() && eb.IsExact()) return ValueError();
  const ErrorBound bound = ErrorBound::Above(a)
                               .Times(eb.bound)
                               .Plus(ErrorBound::Above(b).Times(ea.bound))
                               .Plus(ea.bound.Times(eb.bound));
  return ValueError{bound, ea.truncated && eb.truncated};
}

ValueError QuotientError(const Text& a, const Text& b, const ValueError& ea, const ValueError& eb,
                         const ValueError& own) {
  if (ea.IsExact() && eb.IsExact()) return own;
  // a/b − A/B = (a·(B − b) − (A − a)·b) / (b·B), with B at least |b| − eb.
  const ErrorBound divisor = ErrorBound::Below(b);
  const ErrorBound numerator =
      ErrorBound::Above(a).Times(eb.bound).Plus(ea.bound.Times(ErrorBound::Above(b)));
  const ErrorBound operands = numerator.Over(divisor.Times(divisor.LowerLess(eb.bound)));
  return ValueError{own.bound.Plus(operands), own.truncated && ea.truncated && eb.IsExact()};
}

ValueError FormedError(const Text& value, const Text& formed, const ValueError& error) {
  if (formed == value) return error;
  const ErrorBound cut = Distance(value, formed);
  if (cut.IsZero()) return error;
  return ValueError{error.bound.Plus(cut), error.truncated && AtMostInMagnitude(formed, value)};
}

Text ExactnessLine(const Exactness& exactness) {
  switch (exactness.kind) {
    case Exactness::Kind::kExact:
      return Text();
    case Exactness::Kind::kApproximate:
      return u"Utfallet er tilnærmet.";
    case Exactness::Kind::kDigitsNotComputed:
      break;
  }
  Text line = u"Utfallet er tilnærmet: ";
  const long long n = exactness.computedDigits;
  if (n == 0) {
    line += u"ingen av sifrene er regnet ut.";
  } else if (n == 1) {
    line += u"bare det første sifferet er regnet ut.";
  } else {
    line += u"bare de " + DecimalText(n) + u" første sifrene er regnet ut.";
  }
  line += exactness.limitedByPowers ? u" Opphøying og nedhøying regnes ut med 15 sifre."
                                    : u" Flere sifre: øk «Mengde arter» (og «Mengde tidelinger»).";
  return line;
}

}  // namespace jelk
