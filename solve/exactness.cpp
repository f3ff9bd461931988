#include "solve/exactness.h"

#include <algorithm>

#include "digits/digit_string.h"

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

}  // namespace

Exactness ClassifyResult(const Text& value, const ErrorBound& error, const Text& shown,
                         long long places) {
  Exactness exactness;
  if (error.IsZero() && Distance(value, shown).IsZero()) return exactness;
  const long long lowest = error.LowestPlace();
  if (lowest <= -places) {
    exactness.kind = Exactness::Kind::kApproximate;
    return exactness;
  }
  exactness.kind = Exactness::Kind::kDigitsNotComputed;
  long long leading = 0;
  if (LeadingPlace(shown, leading)) exactness.computedDigits = std::max(0LL, leading - lowest + 1);
  return exactness;
}

ErrorBound SumError(const ErrorBound& ea, const ErrorBound& eb) { return ea.Plus(eb); }

ErrorBound ProductError(const Text& a, const Text& b, const ErrorBound& ea, const ErrorBound& eb) {
  if (ea.IsZero() && eb.IsZero()) return ErrorBound();
  return ErrorBound::Above(a).Times(eb).Plus(ErrorBound::Above(b).Times(ea)).Plus(ea.Times(eb));
}

ErrorBound QuotientOperandError(const Text& a, const Text& b, const ErrorBound& ea,
                                const ErrorBound& eb) {
  if (ea.IsZero() && eb.IsZero()) return ErrorBound();
  // a/b − A/B = (a·(B − b) − (A − a)·b) / (b·B), with B at least |b| − eb.
  const ErrorBound divisor = ErrorBound::Below(b);
  const ErrorBound numerator = ErrorBound::Above(a).Times(eb).Plus(ea.Times(ErrorBound::Above(b)));
  return numerator.Over(divisor.Times(divisor.LowerLess(eb)));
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
