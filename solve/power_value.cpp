#include "solve/power_value.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

enum class ReadResult { kRead, kOutOfRange, kInvalid };

// std::from_chars and std::to_chars read and write numbers the same in every
// locale (the window's locale may write a decimal comma). Where the standard
// library lacks them for floating point, as the WebAssembly toolchain's does,
// strtod and snprintf serve: that C library stays in the "C" locale.
#if defined(__cpp_lib_to_chars)

ReadResult ReadFixed(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) return ReadResult::kOutOfRange;
  return error == std::errc() && stop == end ? ReadResult::kRead : ReadResult::kInvalid;
}

// The significant digits and exponent of a positive value, as 1.2345e+06.
std::string WriteScientific(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  return std::string(buffer, result.ptr);
}

#else

// What from_chars reads in its fixed format: an optional "-", digits and at
// most one point. strtod alone would also take blanks, "+", exponents and
// hexadecimal.
bool IsFixedDecimal(const std::string& text) {
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.', start);
  const std::size_t digits = text.size() - start - (point == std::string::npos ? 0 : 1);
  return digits > 0 && text.find_first_not_of("0123456789.", start) == std::string::npos &&
         (point == std::string::npos || text.find('.', point + 1) == std::string::npos);
}

ReadResult ReadFixed(const std::string& text, double& value) {
  if (!IsFixedDecimal(text)) return ReadResult::kInvalid;
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  // strtod also reports a subnormal result as out of range; from_chars keeps it.
  if (errno == ERANGE && (read == 0 || std::isinf(read))) return ReadResult::kOutOfRange;
  value = read;
  return ReadResult::kRead;
}

std::string WriteScientific(double value) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
  return std::string(buffer, static_cast<std::size_t>(length));
}

#endif

}  // namespace

double ReadFloatingValue(const Text& number) {
  std::string magnitude = ToUtf8(number);
  bool negative = false;
  if (!magnitude.empty() && (magnitude[0] == '+' || magnitude[0] == '-')) {
    negative = magnitude[0] == '-';
    magnitude.erase(0, 1);
  }
  double value = 0;
  switch (ReadFixed(magnitude, value)) {
    case ReadResult::kRead:
      break;
    case ReadResult::kOutOfRange:
      value = WholeDigits(magnitude) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
      break;
    case ReadResult::kInvalid:
      value = std::numeric_limits<double>::quiet_NaN();
      break;
  }
  return negative ? -value : value;
}

Text WriteFloatingValue(double value) {
  if (value == 0) return u"+0";
  // The scientific form gives the significant digits and the exponent; they
  // are then placed around the point by hand, so no exponent is written.
  const std::string written = WriteScientific(std::fabs(value));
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
