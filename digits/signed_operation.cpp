#include "digits/signed_operation.h"

#include <utility>

#include "digits/digit_string.h"
#include "digits/signs.h"

namespace jelk {
namespace {

// A magnitude without its superfluous leading zeros (05.5 is 5.5, 00 is 0):
// the comparison lines up digits from the first, and a typed number such as
// 05 would otherwise count as the larger of 05 and 6, and the subtraction of
// the larger from the smaller would borrow for ever.
TextView WithoutLeadingZeros(TextView magnitude) {
  std::size_t zeros = 0;
  while (zeros + 1 < magnitude.size() && magnitude[zeros] == u'0' && magnitude[zeros + 1] != u'.') {
    ++zeros;
  }
  return magnitude.substr(zeros);
}

// A signed number's magnitude, after its sign.
TextView Magnitude(const Text& number) { return TextView(number).substr(number.empty() ? 0 : 1); }

// The magnitude signed "+".
Text PlusSigned(TextView magnitude) {
  Text number;
  number.reserve(magnitude.size() + 1);
  number += u'+';
  number += magnitude;
  return number;
}

}  // namespace

NormalisedOperation Normalise(const Text& a, const Text& op, const Text& b) {
  const char16_t sa = CharAt(a, 1);
  const char16_t sb = CharAt(b, 1);
  const TextView ma = Magnitude(a);
  const TextView mb = Magnitude(b);
  if (op == u"+" || op == u"-") {
    // Subtracting b is adding b with the other sign.
    const char16_t sb_added = op == u"+" ? sb : OtherSign(sb);
    if (sa == sb_added) return {PlusSigned(ma), PlusSigned(mb), u"+", Text(1, sa)};
    // Opposite signs: the larger magnitude first, the result takes its sign.
    if (Compare(WithoutLeadingZeros(ma), WithoutLeadingZeros(mb)) != Comparison::kLess) {
      return {PlusSigned(ma), PlusSigned(mb), u"-", Text(1, sa)};
    }
    return {PlusSigned(mb), PlusSigned(ma), u"-", Text(1, sb_added)};
  }
  if (op == u"·" || op == u":") {
    return {PlusSigned(ma), PlusSigned(mb), op, sa == sb ? u"+" : u"-"};
  }
  return {Text(ma), Text(mb), op, Text()};
}

}  // namespace jelk
