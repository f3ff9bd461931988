// Digit strings: an optional sign, digits of "0123456789ABCDEFGHK" (values
// zero to eighteen; no "I" and no "J") and at most one point.
#pragma once

#include "text/text.h"

namespace jelk {

inline constexpr TextView kDigitAlphabet = u"0123456789ABCDEFGHK";

// The value of an operation that has none, such as a division by zero.
inline constexpr TextView kNoResult = u"Ingen utfall.";

// The value of one digit symbol, or -1 for a character that is none.
int SymbolValue(char16_t symbol);
// The symbol of a value from zero to eighteen.
char16_t ValueSymbol(int value);

Text DigitValue(const Text& t);
Text ValueDigit(const Text& t);

// The comparison of two digit strings.
enum class Comparison { kLess = -1, kEqual = 0, kGreater = 1 };
Comparison Compare(TextView a, TextView b);
Text CountDigits(const Text& bracketed);

// What a number is, read from its digits (a sign is allowed in front): zero,
// "-0.00" too; whole, with no fractional digit but zeros; and, when whole,
// whether its last digit before the point is even.
bool IsZeroNumber(TextView number);
bool IsWholeNumber(TextView number);
bool IsEvenWholeNumber(TextView number);

// A signed number in group form, "(" after its sign and ")" at its end:
// +12.5 becomes +(12.5).
Text Bracketed(TextView signedNumber);
void AppendBracketed(Text& out, TextView signedNumber);

}  // namespace jelk
