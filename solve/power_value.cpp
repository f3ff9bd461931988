#include "solve/power_value.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <string>
#include <system_error>

#include "digits/digit_string.h"
#include "digits/natural.h"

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

namespace {

// The exponent p/q of a power, or of a root (the reciprocal of its index),
// in lowest terms, for an exponent of at most kExactDigits digits.
constexpr std::size_t kExactDigits = 6;
constexpr long long kLargestExactExponent = 64;
// The most digits the check of an exact power works on.
constexpr std::size_t kExactCheckDigits = 4096;

bool ReadExponent(const Text& second, char16_t operation, long long& p, long long& q) {
  DecimalMagnitude m;
  const bool negative = !second.empty() && second.front() == u'-';
  if (!ReadDecimalMagnitude(u"+" + second.substr(1), m) || m.digits.size() > kExactDigits ||
      m.fraction > kExactDigits) {
    return false;
  }
  // x to the power 0 is 1; a root of index 0 has no value.
  if (m.digits.empty()) {
    p = 0;
    q = 1;
    return operation == u'/';
  }
  long long digits = 0;
  for (std::size_t k = m.digits.size(); k-- > 0;) digits = digits * 10 + m.digits[k];
  long long scale = 1;
  for (std::size_t k = 0; k < m.fraction; ++k) scale *= 10;
  p = operation == u'\\' ? scale : digits;
  q = operation == u'\\' ? digits : scale;
  const long long common = std::gcd(p, q);
  p /= common;
  q /= common;
  if (negative) p = -p;
  return std::abs(p) <= kLargestExactExponent && q <= kLargestExactExponent;
}

// m to the power k, or false past kExactCheckDigits digits.
bool Raise(const DecimalMagnitude& m, long long k, DecimalMagnitude& out) {
  if (m.digits.size() * static_cast<std::size_t>(k) > kExactCheckDigits) return false;
  out.digits = Natural{1};
  out.fraction = 0;
  for (long long i = 0; i < k; ++i) {
    out.digits = Product(out.digits, m.digits);
    out.fraction += m.fraction;
  }
  return true;
}

DecimalMagnitude Times(const DecimalMagnitude& a, const DecimalMagnitude& b) {
  DecimalMagnitude product;
  product.digits = Product(a.digits, b.digits);
  product.fraction = a.fraction + b.fraction;
  return product;
}

bool IsExactPower(const Text& first, char16_t operation, const Text& second, const Text& value) {
  long long p = 0;
  long long q = 0;
  if (!ReadExponent(second, operation, p, q)) return false;
  DecimalMagnitude x;
  DecimalMagnitude w;
  if (!ReadDecimalDigits(TextView(first).substr(1), x) ||
      !ReadDecimalDigits(TextView(value).substr(1), w)) {
    return false;
  }
  // A negative base has a power only for a whole exponent, odd powers negative.
  if (first.front() == u'-' && !x.digits.empty()) {
    if (q != 1 || (value.front() == u'-') != (std::abs(p) % 2 == 1)) return false;
  }
  if (x.digits.empty()) return w.digits.empty() && p > 0;
  // w^q = x^p, or w^q · x^|p| = 1 for a negative exponent.
  DecimalMagnitude left;
  DecimalMagnitude right;
  if (!Raise(w, q, left) || !Raise(x, std::abs(p), right)) return false;
  if (p > 0) return CompareValues(left, right) == 0;
  DecimalMagnitude one;
  one.digits = Natural{1};
  return CompareValues(Times(left, right), one) == 0;
}

// |ln x| for x within 10^lead to 10^(lead + 1): at most 2.31 · (|lead| + 1).
ErrorBound LogarithmBound(const Text& x) {
  const long long lead = ErrorBound::Above(x).Exponent();
  return ErrorBound::Units(2.31 * static_cast<double>(std::llabs(lead) + 2), 0);
}

}  // namespace

ErrorBound PowerError(const Text& first, char16_t operation, const Text& second, const Text& value,
                      const ErrorBound& firstError, const ErrorBound& secondError) {
  const bool exactOperands = firstError.IsZero() && secondError.IsZero();
  if (exactOperands && IsExactPower(first, operation, second, value)) return ErrorBound();
  const ErrorBound x = ErrorBound::Below(first);
  const ErrorBound y = ErrorBound::Below(second);
  if ((x.IsZero() && !firstError.IsZero()) || y.IsZero()) return ErrorBound::Unbounded();
  // The exponent's size Y, and how far it may be off.
  const ErrorBound exponent =
      operation == u'\\' ? ErrorBound::Units(1, 0).Over(y) : ErrorBound::Above(second);
  ErrorBound exponentError = secondError;
  if (operation == u'\\' && !secondError.IsZero()) {
    exponentError = secondError.Over(y.Times(y.LowerLess(secondError)));
  }
  const ErrorBound logarithm = LogarithmBound(first);
  // In the logarithm of the value: Y times the relative error of x, and
  // |ln x| times the exponent's error; doubled for the value itself while
  // that stays below a half.
  const ErrorBound relativeFirst = firstError.Over(x.LowerLess(firstError));
  const ErrorBound inLogarithm = exponent.Times(relativeFirst).Plus(logarithm.Times(exponentError));
  if (!inLogarithm.AtMost(ErrorBound::Units(1, -1))) return ErrorBound::Unbounded();
  // The floating-point work: the operands read to doubles, one reciprocal
  // for a root, pow within about a unit in the last place, each at most
  // 2^-53 relative, the exponent's carried through by Y · (1 + |ln x|); and
  // the 15 digits written, 5 · 10^-15.
  const ErrorBound unit = ErrorBound::Units(1.2e-16, 0);
  const ErrorBound floating = unit.Times(ErrorBound::Units(3, 0).Plus(
      ErrorBound::Units(2, 0).Times(exponent).Times(ErrorBound::Units(1, 0).Plus(logarithm))));
  const ErrorBound relative =
      ErrorBound::Units(5, -15).Plus(floating).Plus(ErrorBound::Units(2, 0).Times(inLogarithm));
  return ErrorBound::Above(value).Times(relative);
}

}  // namespace jelk
