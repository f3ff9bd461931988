#include "solve/power_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "digits/digit_string.h"

namespace jelk {
namespace {

constexpr int kSignificantDigits = 15;

// Digits before the point, leading zeros not counted.
std::size_t WholeDigits(const std::string& magnitude) {
  const std::size_t start = magnitude.find_first_not_of('0');
  const std::size_t point = std::min(magnitude.find('.'), magnitude.size());
  return start == std::string::npos || start >= point ? 0 : point - start;
}

}  // namespace

double ReadFloatingValue(const Text& number) {
  std::string magnitude = ToUtf8(number);
  bool negative = false;
  if (!magnitude.empty() && (magnitude[0] == '+' || magnitude[0] == '-')) {
    negative = magnitude[0] == '-';
    magnitude.erase(0, 1);
  }
  double value = 0;
  const char* end = magnitude.data() + magnitude.size();
  const auto [stop, error] =
      std::from_chars(magnitude.data(), end, value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    value = WholeDigits(magnitude) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || stop != end) {
    value = std::numeric_limits<double>::quiet_NaN();
  }
  return negative ? -value : value;
}

Text WriteFloatingValue(double value) {
  if (value == 0) return u"+0";
  // The scientific form gives the significant digits and the exponent; they
  // are then placed around the point by hand, so no exponent is written.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string written(buffer, result.ptr);
  const std::size_t e = written.find('e');
  std::string digits = written.substr(0, 1) + written.substr(2, e - 2);
  const int exponent = std::stoi(written.substr(e + 1));
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string plain;
  if (exponent < 0) {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      plain = digits + std::string(whole - digits.size(), '0');
    } else {
      plain = digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return FromUtf8((value < 0 ? "-" : "+") + plain);
}

Text EvaluatePower(const Text& first, char16_t operation, const Text& second) {
  const double base = ReadFloatingValue(first);
  const double exponent =
      operation == u'\\' ? 1.0 / ReadFloatingValue(second) : ReadFloatingValue(second);
  // A zeroth root has no finite exponent and so no result.
  if (std::isnan(base) || !std::isfinite(exponent)) return Text(kNoResult);
  const double value = std::pow(base, exponent);
  if (!std::isfinite(value)) return Text(kNoResult);
  return WriteFloatingValue(value);
}

}  // namespace jelk
