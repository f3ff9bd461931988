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
Text WithoutLeadingZeros(const Text& magnitude) {
  std::size_t zeros = 0;
  while (zeros + 1 < magnitude.size() && magnitude[zeros] == u'0' && magnitude[zeros + 1] != u'.') {
    ++zeros;
  }
  return magnitude.substr(zeros);
}

}  // namespace

NormalisedOperation Normalise(const Text& a, const Text& op, const Text& b) {
  const char16_t sa = CharAt(a, 1);
  const char16_t sb = CharAt(b, 1);
  const Text ma = a.empty() ? Text() : a.substr(1);
  const Text mb = b.empty() ? Text() : b.substr(1);
  const bool a_not_smaller =
      Compare(WithoutLeadingZeros(ma), WithoutLeadingZeros(mb)) != Comparison::kLess;
  Text first = u"+" + ma;
  Text second = u"+" + mb;

  if (op == u"+" || op == u"-") {
    // Subtracting b is adding b with the other sign.
    const char16_t sb_added = op == u"+" ? sb : OtherSign(sb);
    if (sa == sb_added) return {std::move(first), std::move(second), u"+", Text(1, sa)};
    // Opposite signs: the larger magnitude first, the result takes its sign.
    if (a_not_smaller) return {std::move(first), std::move(second), u"-", Text(1, sa)};
    return {std::move(second), std::move(first), u"-", Text(1, sb_added)};
  }
  if (op == u"·" || op == u":") {
    return {std::move(first), std::move(second), op, sa == sb ? u"+" : u"-"};
  }
  return {ma, mb, op, Text()};
}

}  // namespace jelk
