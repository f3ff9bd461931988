// Whole numbers of any length as plain decimal digits, for the arithmetic whose
// written form no one reads: a step with its lines hidden, a division with its
// trail hidden. Schoolbook methods; each costs about one unit per digit
// operation, which the callers spend on their budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/text.h"

namespace jelk {

// The least significant digit first, without leading zeros: zero has none.
using Natural = std::vector<std::uint8_t>;

// The number written by the digits "0" to "9" of text, most significant first;
// any other character is skipped (so a point is). Leading zeros are dropped.
Natural ReadNatural(TextView digits);
// A magnitude as the steps get it, "+" and a plain decimal number such as
// +12.50: its digits without the point, and the counts of its digits before
// and after the point.
struct DecimalMagnitude {
  Natural digits;
  std::size_t whole = 0;
  std::size_t fraction = 0;
};
// False for anything but "+", digits "0" to "9" and at most one point
// between two of them.
bool ReadDecimalMagnitude(TextView signedMagnitude, DecimalMagnitude& magnitude);
// The same for a magnitude without its sign, such as 12.50.
bool ReadDecimalDigits(TextView magnitude, DecimalMagnitude& out);
// 1 when a's value is above b's, 0 when equal, -1 when below, whatever
// zeros either is written with.
int CompareValues(const DecimalMagnitude& a, const DecimalMagnitude& b);
// Makes m a number of exactly `places` digits after the point (none when
// places is 0), cut where it has more, filled up with zeros where it has
// fewer, and written without zeros in front of the first digit before the
// point but one.
void KeepPlaces(DecimalMagnitude& m, std::size_t places);

// n · 10^places.
Natural Shifted(Natural n, std::size_t places);
// m's digits as a whole number of units of 10^-fraction, for fraction not
// below m's own.
Natural AtFraction(const DecimalMagnitude& m, std::size_t fraction);
// 1 when a > b, 0 when equal, -1 when a < b.
int Compare(const Natural& a, const Natural& b);
Natural Sum(const Natural& a, const Natural& b);
// a − b for a not below b.
Natural Difference(const Natural& a, const Natural& b);
Natural Product(const Natural& a, const Natural& b);

// The digits most significant first, with zeros in front up to width digits,
// and a point before the last `fraction` digits when fraction is above 0.
void AppendNatural(Text& out, const Natural& n, std::size_t width, std::size_t fraction = 0);

}  // namespace jelk
