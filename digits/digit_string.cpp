/*
 * Works on numbers kept as text: an optional sign, digits and a point, where one symbol of the
 * digit alphabet may be worth more than 9. Compare sets the signs aside and lets CompareMagnitudes
 * decide by zero, then by order of magnitude, then digit by digit, so long numbers are never
 * squeezed into a machine number. The other functions turn symbols into decimal values and back,
 * write and measure the bracketed form, and test for zero, whole and even. They keep no state
 * between calls.
 */
#include "digits/digit_string.h"

#include <algorithm>
#include <cstddef>

#include "digits/signs.h"

namespace jelk {
namespace {

// An empty magnitude counts as zero too.
bool IsZeroMagnitude(TextView magnitude) {
  return std::all_of(magnitude.begin(), magnitude.end(),
                     [](char16_t c) { return c == u'0' || c == u'.'; });
}

bool IsNonZeroSymbol(char16_t c) { return (c >= u'1' && c <= u'9') || SymbolValue(c) > 0; }

// The power of ten of the first non-zero digit, read from the text alone.
long long OrderOfMagnitude(TextView magnitude) {
  const std::size_t point = magnitude.find(u'.');
  if (point == TextView::npos) return static_cast<long long>(magnitude.size()) - 1;
  const long long p = static_cast<long long>(point) + 1;
  const auto first = std::find_if(magnitude.begin(), magnitude.end(), IsNonZeroSymbol);
  const long long f = first == magnitude.end() ? 0 : (first - magnitude.begin()) + 1;
  // Positions count from 1, and the point takes one itself. "12.5" has p=3 and f=1, giving 1;
  // "0.05" has p=2 and f=4, giving -2.
  return f > p ? p - f : p - f - 1;
}

// A magnitude's digits with its point left out, read in place.
class DigitsWithoutPoint {
 public:
  explicit DigitsWithoutPoint(TextView magnitude)
      : text_(magnitude), point_(magnitude.find(u'.')) {}
  std::size_t size() const { return text_.size() - (point_ == TextView::npos ? 0 : 1); }
  // Indexes from the point on shift by one: in "12.5", index 2 reads the "5". Without a point,
  // point_ is npos and nothing shifts.
  char16_t operator[](std::size_t i) const { return text_[i < point_ ? i : i + 1]; }

 private:
  TextView text_;
  std::size_t point_;
};

int CompareMagnitudes(TextView magnitudeA, TextView magnitudeB) {
  const bool a_zero = IsZeroMagnitude(magnitudeA);
  const bool b_zero = IsZeroMagnitude(magnitudeB);
  // Zero is settled first because it has no non-zero digit to take an order from; "0" and "0.00"
  // are equal.
  if (a_zero || b_zero) return a_zero == b_zero ? 0 : (a_zero ? -1 : 1);
  const long long ea = OrderOfMagnitude(magnitudeA);
  const long long eb = OrderOfMagnitude(magnitudeB);
  if (ea != eb) return ea > eb ? 1 : -1;
  const DigitsWithoutPoint a(magnitudeA);
  const DigitsWithoutPoint b(magnitudeB);
  long long counter = ea;
  std::size_t i = 0;
  for (; i < a.size() && i < b.size(); ++i, --counter) {
    if (a[i] == b[i]) continue;
    const int da = SymbolValue(a[i]);
    const int db = SymbolValue(b[i]);
    if (da != db) return da > db ? 1 : -1;
  }
  if (counter >= 0) return 0;
  const bool aLonger = a.size() > b.size();
  const DigitsWithoutPoint& longer = aLonger ? a : b;
  // The digits agree as far as the shorter number goes. "12.50" beats "12" by its "5", while
  // "12.0" equals it.
  for (; i < longer.size(); ++i) {
    if (longer[i] != u'0') return aLonger ? 1 : -1;
  }
  return 0;
}

}  // namespace

int SymbolValue(char16_t symbol) {
  // Decimal digits, by far the most common, without a search of the alphabet.
  if (symbol >= u'0' && symbol <= u'9') return symbol - u'0';
  const std::size_t at = kDigitAlphabet.find(symbol);
  // Callers rely on -1 for a symbol outside the alphabet: it fails their tests for "above 0" and
  // "at least 10".
  return symbol == u'\0' || at == TextView::npos ? -1 : static_cast<int>(at);
}

// The value is not checked and must be an index into the alphabet.
char16_t ValueSymbol(int value) { return kDigitAlphabet[static_cast<std::size_t>(value)]; }

// A lone symbol worth 11 after a minus gives "-11"; longer numbers and plain digits come back
// unchanged.
Text DigitValue(const Text& t) {
  Text rest = t;
  const char16_t sign = TakeSign(rest);
  Text out = sign == u'\0' ? Text() : Text(1, sign);
  if (rest.size() == 1 && SymbolValue(rest[0]) >= 10)
    return out + DecimalText(SymbolValue(rest[0]));
  return out + rest;
}

// The way back from DigitValue for 10 to 18: "-14" becomes the minus and one symbol, while "9" and
// "19" stay as they are.
Text ValueDigit(const Text& t) {
  Text rest = t;
  const char16_t sign = TakeSign(rest);
  Text out = sign == u'\0' ? Text() : Text(1, sign);
  long long value = 0;
  if (rest.size() == 2 && rest[0] == u'1' && ReadDecimal(rest, value) && value >= 10 &&
      value <= 18) {
    return out + ValueSymbol(static_cast<int>(value));
  }
  return out + rest;
}

Comparison Compare(TextView a, TextView b) {
  const char16_t sa = StartsWithSign(a) ? a[0] : u'\0';
  const char16_t sb = StartsWithSign(b) ? b[0] : u'\0';
  int result = CompareMagnitudes(a.substr(sa == u'\0' ? 0 : 1), b.substr(sb == u'\0' ? 0 : 1));
  // Signs count when both numbers have one; otherwise the magnitudes decide alone. For -3 against
  // -5 the magnitudes give -1, and the minus on b turns it to 1.
  if (sa != u'\0' && sb != u'\0') {
    if (result == 1 && sa == u'-')
      result = -1;
    else if (result == -1 && sb == u'-')
      result = 1;
  }
  return static_cast<Comparison>(result);
}

Text CountDigits(const Text& bracketed) {
  Text rest = bracketed;
  TakeSign(rest);
  // The brackets are cut by position, not looked for. "+(12.5)" leaves "12.5", then "125", and
  // gives "3"; "()" gives an empty text rather than "0".
  if (!rest.empty()) rest = rest.size() >= 2 ? rest.substr(1, rest.size() - 2) : Text();
  if (const std::size_t p = rest.find(u'.'); p != Text::npos) rest.erase(p, 1);
  if (rest.empty()) return Text();
  return DecimalText(static_cast<long long>(rest.size()));
}

Text Bracketed(TextView signedNumber) {
  Text group;
  group.reserve(signedNumber.size() + 2);
  AppendBracketed(group, signedNumber);
  return group;
}

void AppendBracketed(Text& out, TextView signedNumber) {
  if (signedNumber.empty()) {
    out += u"()";
    return;
  }
  // The first character is taken for the sign unchecked, so the number must carry one: "-3.5"
  // becomes "-(3.5)".
  out += signedNumber.front();
  out += u'(';
  out += signedNumber.substr(1);
  out += u')';
}

namespace {

TextView Unsigned(TextView number) {
  return !number.empty() && IsSign(number.front()) ? number.substr(1) : number;
}

}  // namespace

bool IsZeroNumber(TextView number) {
  // Nothing but zeros and points may remain, so an empty text or a lone sign is zero as well.
  return Unsigned(number).find_first_not_of(u"0.") == TextView::npos;
}

bool IsWholeNumber(TextView number) {
  const TextView magnitude = Unsigned(number);
  const std::size_t point = magnitude.find(u'.');
  // "3.00" is whole and "3.05" is not; a point with nothing after it also passes.
  return point == TextView::npos || magnitude.find_first_not_of(u'0', point + 1) == TextView::npos;
}

bool IsEvenWholeNumber(TextView number) {
  const TextView whole = Unsigned(number).substr(0, Unsigned(number).find(u'.'));
  // The last digit before the point settles it, as the "2" in "12.0". The empty check must precede
  // back(), for a number such as ".0".
  return IsWholeNumber(number) && !whole.empty() && SymbolValue(whole.back()) % 2 == 0;
}

}  // namespace jelk
