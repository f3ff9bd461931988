#include "division/division_classes.h"

#include <cstddef>

#include "digits/digit_string.h"
#include "digits/signs.h"

namespace jelk {
namespace {

bool IsZero(const Text& magnitude) {
  return Compare(u"+" + magnitude, u"+0") == Comparison::kEqual;
}

// Adds one unit in the last place of the digits after the sign, carrying over
// the point; a carry out of the first digit puts a "1" before it.
Text RaiseLastPlace(Text t) {
  const std::size_t first_digit = StartsWithSign(t) ? 1 : 0;
  for (std::size_t i = t.size(); i > first_digit; --i) {
    char16_t& c = t[i - 1];
    if (c == u'.') continue;
    if (c != u'9') {
      ++c;
      return t;
    }
    c = u'0';
  }
  t.insert(first_digit, 1, u'1');
  return t;
}

}  // namespace

Text ClassifyDivision(const Text& dividend, const Text& divisor, const Text& sign) {
  Text a = dividend;
  Text b = divisor;
  const char16_t a_sign = TakeSign(a);
  const char16_t b_sign = TakeSign(b);
  const bool a_zero = IsZero(a);
  const bool b_zero = IsZero(b);
  if (a_zero && !b_zero) {
    const char16_t s = sign.size() == 1 ? sign[0] : u'\0';
    if (!IsSign(s) || !IsSign(a_sign) || !IsSign(b_sign)) return Text();
    return Text(1, SignProduct(SignProduct(s, a_sign), b_sign)) + u"0";
  }
  if (b_zero) return Text(kNoResult);
  return u"Tilnærming";
}

Text PlaceValue(const Text& exponent, const Text& prefix) {
  if (exponent.empty()) return prefix;
  long long n = 0;
  if (exponent[0] == u'-') {
    // Ten to the power -n: "0." then the "1" at the n-th place (n of one or
    // less writes 0.1).
    ReadDecimal(TextView(exponent).substr(1), n);
    return prefix + u"0." + Text(n > 1 ? static_cast<std::size_t>(n - 1) : 0, u'0') + u"1";
  }
  // A non-negative exponent: "1" followed by n zeros. An exponent that does
  // not read as a whole number writes no zeros.
  if (!ReadDecimal(exponent, n) || n < 0) n = 0;
  return prefix + u"1" + Text(static_cast<std::size_t>(n), u'0');
}

Text RoundLastDigit(const Text& t) {
  if (t.empty()) return t;
  const char16_t removed = t.back();
  Text rest = t.substr(0, t.size() - 1);
  // With one digit after the point, the point goes with it.
  if (!rest.empty() && rest.back() == u'.') rest.pop_back();
  return IsOneOf(removed, u"56789") ? RaiseLastPlace(rest) : rest;
}

}  // namespace jelk
