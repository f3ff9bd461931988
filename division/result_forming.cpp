#include "division/result_forming.h"

#include "division/division_classes.h"

namespace jelk {
namespace {

std::size_t FractionalDigits(const Text& value) {
  const std::size_t point = value.find(u'.');
  return point == Text::npos ? 0 : value.size() - point - 1;
}

// Keeps at most places digits after the point; with none kept the point goes.
Text CutFraction(Text value, long long places) {
  const std::size_t point = value.find(u'.');
  if (point == Text::npos) return value;
  const std::size_t kept = static_cast<std::size_t>(places);
  if (kept == 0) {
    value.erase(point);
  } else if (value.size() - point - 1 > kept) {
    value.erase(point + 1 + kept);
  }
  return value;
}

// Removes leading zeros down to one digit before the point, or to a single
// "0"; values of one digit (two characters with the sign) stay as they are.
Text DropLeadingZeros(Text value) {
  if (value.size() <= 2) return value;
  const std::size_t digits = IsOneOf(value.front(), u"+-") ? 1 : 0;
  std::size_t end = value.find(u'.', digits);
  if (end == Text::npos) end = value.size();
  std::size_t zeros = 0;
  while (digits + zeros + 1 < end && value[digits + zeros] == u'0') ++zeros;
  value.erase(digits, zeros);
  return value;
}

Text PadFraction(Text value, long long places) {
  if (places == 0) return value;
  if (value.find(u'.') == Text::npos) value.push_back(u'.');
  const std::size_t present = FractionalDigits(value);
  if (present < static_cast<std::size_t>(places)) {
    value.append(static_cast<std::size_t>(places) - present, u'0');
  }
  return value;
}

}  // namespace

Text FormIntermediateResult(const Text& value, long long places) {
  return DropLeadingZeros(CutFraction(value, places));
}

Text FormFinalResult(const Text& value, long long places, bool round) {
  Text formed;
  if (!round) {
    formed = CutFraction(value, places);
  } else {
    formed = CutFraction(value, places + 1);
    if (FractionalDigits(formed) == static_cast<std::size_t>(places + 1)) {
      formed = RoundLastDigit(formed);
    }
  }
  return PadFraction(DropLeadingZeros(formed), places);
}

}  // namespace jelk
