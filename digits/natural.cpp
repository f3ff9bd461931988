#include "digits/natural.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "text/unit_scan.h"

namespace jelk {
namespace {

void Trim(Natural& n) {
  while (!n.empty() && n.back() == 0) n.pop_back();
}

using EightBytes = std::uint8_t __attribute__((vector_size(8)));

// Writes the digits of run from its last on; false when one is no digit.
// Eight are read at once, and no digit ends the reading early.
bool ReadDigitsLastFirst(TextView run, std::uint8_t* to) {
  EightUnits eightNotDigits{};
  std::size_t k = 0;
  for (; k + 8 <= run.size(); k += 8) {
    const EightUnits digits = ReadEightUnits(run.data() + run.size() - k - 8) - EightOf(u'0');
    eightNotDigits |= static_cast<EightUnits>(digits > 9);
    const auto bytes = __builtin_convertvector(
        __builtin_shufflevector(digits, digits, 7, 6, 5, 4, 3, 2, 1, 0), EightBytes);
    std::memcpy(to + k, &bytes, sizeof bytes);
  }
  unsigned notDigits = FirstSetLane(eightNotDigits) < 8 ? 1 : 0;
  for (; k < run.size(); ++k) {
    const unsigned digit = static_cast<unsigned>(run[run.size() - 1 - k]) - u'0';
    notDigits |= static_cast<unsigned>(digit > 9);
    to[k] = static_cast<std::uint8_t>(digit);
  }
  return notDigits == 0;
}

// Writes n's digits from position high down to low (not included), zeros
// above n's own; gives the end of what it wrote.
char16_t* WriteDigits(const Natural& n, std::size_t high, std::size_t low, char16_t* out) {
  for (std::size_t k = high; k > low && k > n.size(); --k) *out++ = u'0';
  std::size_t k = std::min(high, n.size());
  for (; k >= low + 8; k -= 8) {
    EightBytes digits;
    std::memcpy(&digits, n.data() + k - 8, sizeof digits);
    const EightUnits symbols =
        __builtin_convertvector(__builtin_shufflevector(digits, digits, 7, 6, 5, 4, 3, 2, 1, 0),
                                EightUnits) +
        EightOf(u'0');
    std::memcpy(out, &symbols, sizeof symbols);
    out += 8;
  }
  for (; k > low; --k) *out++ = static_cast<char16_t>(u'0' + n[k - 1]);
  return out;
}

}  // namespace

Natural ReadNatural(TextView digits) {
  Natural n(digits.size());
  std::size_t k = 0;
  for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
    if (*c >= u'0' && *c <= u'9') n[k++] = static_cast<std::uint8_t>(*c - u'0');
  }
  n.resize(k);
  Trim(n);
  return n;
}

bool ReadDecimalMagnitude(TextView signedMagnitude, DecimalMagnitude& out) {
  if (signedMagnitude.size() < 2 || signedMagnitude[0] != u'+') return false;
  const TextView magnitude = signedMagnitude.substr(1);
  const std::size_t point = FindUnit(magnitude, 0, u'.');  // the size when there is none
  if (point == 0 || point + 1 == magnitude.size()) return false;
  const TextView whole = magnitude.substr(0, point);
  const TextView fraction = point < magnitude.size() ? magnitude.substr(point + 1) : TextView();
  Natural digits(whole.size() + fraction.size());
  if (!ReadDigitsLastFirst(fraction, digits.data()) ||
      !ReadDigitsLastFirst(whole, digits.data() + fraction.size())) {
    return false;
  }
  Trim(digits);
  out.digits = std::move(digits);
  out.whole = point;
  out.fraction = point < magnitude.size() ? magnitude.size() - point - 1 : 0;
  return true;
}

Natural Shifted(Natural n, std::size_t places) {
  if (!n.empty()) n.insert(n.begin(), places, 0);
  return n;
}

int Compare(const Natural& a, const Natural& b) {
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  for (std::size_t k = a.size(); k-- > 0;) {
    if (a[k] != b[k]) return a[k] > b[k] ? 1 : -1;
  }
  return 0;
}

namespace {

// Eight digits, one to a byte and the lowest first, read as one word: adding
// or subtracting words carries and borrows from byte to byte as on paper
// from place to place, once each byte is made to overflow where a place
// does. (The platforms built for, x86-64 and WebAssembly, are little-endian.)
constexpr std::uint64_t kEachByte = 0x0101010101010101;

std::uint64_t ReadWord(const std::uint8_t* digits) {
  std::uint64_t word;
  std::memcpy(&word, digits, sizeof word);
  return word;
}

// A byte that holds a place's digit plus 246 after the word's arithmetic
// (one that neither carried nor borrowed, the other way round from a digit
// that did) loses the 246 again.
std::uint64_t Settled(std::uint64_t word) { return word - ((word >> 7) & kEachByte) * 246; }

// Adds eight places of a and b and the carry into out; gives the carry out.
unsigned AddEight(const std::uint8_t* a, const std::uint8_t* b, unsigned carry, std::uint8_t* out) {
  // A place of 10 or more overflows its byte by the 246 added to it.
  std::uint64_t sum = ReadWord(a) + 246 * kEachByte;
  unsigned carried = __builtin_add_overflow(sum, ReadWord(b), &sum);
  carried |= __builtin_add_overflow(sum, std::uint64_t{carry}, &sum);
  const std::uint64_t word = Settled(sum);
  std::memcpy(out, &word, sizeof word);
  return carried;
}

// Subtracts eight places of b and the borrow from a into out; gives the
// borrow out. A place that borrows wraps its byte to its digit plus 246.
unsigned SubtractEight(const std::uint8_t* a, const std::uint8_t* b, unsigned borrow,
                       std::uint8_t* out) {
  std::uint64_t difference;
  unsigned borrowed = __builtin_sub_overflow(ReadWord(a), ReadWord(b), &difference);
  borrowed |= __builtin_sub_overflow(difference, std::uint64_t{borrow}, &difference);
  const std::uint64_t word = Settled(difference);
  std::memcpy(out, &word, sizeof word);
  return borrowed;
}

}  // namespace

Natural Sum(const Natural& a, const Natural& b) {
  const Natural& longer = a.size() >= b.size() ? a : b;
  const Natural& shorter = a.size() >= b.size() ? b : a;
  Natural out(longer.size() + 1, 0);
  unsigned carry = 0;
  std::size_t k = 0;
  for (; k + 8 <= shorter.size(); k += 8) {
    carry = AddEight(longer.data() + k, shorter.data() + k, carry, out.data() + k);
  }
  for (; k < shorter.size(); ++k) {
    const unsigned digit = longer[k] + shorter[k] + carry;
    carry = digit >= 10;
    out[k] = static_cast<std::uint8_t>(digit - 10 * carry);
  }
  // The longer number's rest, changed only as far as the carry goes.
  for (; k < longer.size() && carry != 0; ++k) {
    const unsigned digit = longer[k] + carry;
    carry = digit >= 10;
    out[k] = static_cast<std::uint8_t>(digit - 10 * carry);
  }
  std::copy(longer.begin() + static_cast<std::ptrdiff_t>(k), longer.end(),
            out.begin() + static_cast<std::ptrdiff_t>(k));
  out[longer.size()] = static_cast<std::uint8_t>(carry);
  Trim(out);
  return out;
}

Natural Difference(const Natural& a, const Natural& b) {
  Natural out(a.size(), 0);
  const std::size_t common = std::min(a.size(), b.size());
  unsigned borrow = 0;
  std::size_t k = 0;
  for (; k + 8 <= common; k += 8) {
    borrow = SubtractEight(a.data() + k, b.data() + k, borrow, out.data() + k);
  }
  for (; k < common; ++k) {
    const int digit = a[k] - b[k] - static_cast<int>(borrow);
    borrow = digit < 0;
    out[k] = static_cast<std::uint8_t>(digit + 10 * static_cast<int>(borrow));
  }
  for (; k < a.size() && borrow != 0; ++k) {
    const int digit = a[k] - static_cast<int>(borrow);
    borrow = digit < 0;
    out[k] = static_cast<std::uint8_t>(digit + 10 * static_cast<int>(borrow));
  }
  std::copy(a.begin() + static_cast<std::ptrdiff_t>(k), a.end(),
            out.begin() + static_cast<std::ptrdiff_t>(k));
  Trim(out);
  return out;
}

namespace {

// Four digits to a limb, the least significant limb first.
std::vector<std::uint64_t> Limbs(const Natural& n) {
  constexpr std::uint64_t kPlace[] = {1, 10, 100, 1000};
  std::vector<std::uint64_t> limbs((n.size() + 3) / 4, 0);
  for (std::size_t k = 0; k < n.size(); ++k) limbs[k / 4] += n[k] * kPlace[k % 4];
  return limbs;
}

}  // namespace

namespace {

// A number times one of at most four digits, as a long multiplication's row.
Natural ProductByLimb(const Natural& a, std::uint64_t limb) {
  Natural out(a.size() + 4, 0);
  // A digit times at most 9999 and the carry stay below 2^32, where the
  // division by ten is cheapest.
  const auto factor = static_cast<std::uint32_t>(limb);
  std::uint32_t carry = 0;
  std::size_t k = 0;
  for (; k < a.size(); ++k) {
    carry += a[k] * factor;
    out[k] = static_cast<std::uint8_t>(carry % 10);
    carry /= 10;
  }
  for (; carry > 0; ++k, carry /= 10) out[k] = static_cast<std::uint8_t>(carry % 10);
  Trim(out);
  return out;
}

}  // namespace

Natural Product(const Natural& a, const Natural& b) {
  if (a.empty() || b.empty()) return {};
  if (b.size() <= 4) return ProductByLimb(a, Limbs(b)[0]);
  if (a.size() <= 4) return ProductByLimb(b, Limbs(a)[0]);
  // Schoolbook on limbs of four digits, a sixteenth of the digit products;
  // the column sums are carried once at the end: a column holds at most
  // 9999² · min(|a|, |b|) / 4, far inside 64 bits.
  const std::vector<std::uint64_t> x = Limbs(a);
  const std::vector<std::uint64_t> y = Limbs(b);
  std::vector<std::uint64_t> columns(x.size() + y.size(), 0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::uint64_t* column = columns.data() + i;
    for (std::size_t j = 0; j < y.size(); ++j) column[j] += x[i] * y[j];
  }
  Natural out(4 * columns.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    carry += columns[k];
    std::uint64_t limb = carry % 10000;
    carry /= 10000;
    for (std::size_t d = 0; d < 4; ++d, limb /= 10)
      out[4 * k + d] = static_cast<std::uint8_t>(limb % 10);
  }
  Trim(out);
  return out;
}

void AppendNatural(Text& out, const Natural& n, std::size_t width, std::size_t fraction) {
  width = std::max(width, std::max(n.size(), fraction + 1));
  const std::size_t start = out.size();
  out.resize(start + width + (fraction > 0 ? 1 : 0));
  char16_t* at = WriteDigits(n, width, fraction, out.data() + start);
  if (fraction > 0) {
    *at++ = u'.';
    WriteDigits(n, fraction, 0, at);
  }
}

}  // namespace jelk
