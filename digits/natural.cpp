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

// Eight digits are turned round, the last first, as the bytes of a word: one
// instruction on x86-64, where SSE2 has none to turn round a vector's lanes.
void WriteTurnedRound(std::uint8_t* to, EightBytes bytes) {
  std::uint64_t word;
  std::memcpy(&word, &bytes, sizeof word);
  word = __builtin_bswap64(word);
  std::memcpy(to, &word, sizeof word);
}

EightBytes ReadTurnedRound(const std::uint8_t* from) {
  std::uint64_t word;
  std::memcpy(&word, from, sizeof word);
  word = __builtin_bswap64(word);
  EightBytes bytes;
  std::memcpy(&bytes, &word, sizeof bytes);
  return bytes;
}

// Writes the digits of run from its last on; false when one is no digit.
// Eight are read at once, and no digit ends the reading early.
bool ReadDigitsLastFirst(TextView run, std::uint8_t* to) {
  EightUnits eightNotDigits{};
  std::size_t k = 0;
  for (; k + 8 <= run.size(); k += 8) {
    const EightUnits digits = ReadEightUnits(run.data() + run.size() - k - 8) - EightOf(u'0');
    eightNotDigits |= static_cast<EightUnits>(digits > 9);
    WriteTurnedRound(to + k, __builtin_convertvector(digits, EightBytes));
  }
  unsigned notDigits = FirstSetLane(eightNotDigits) < 8 ? 1 : 0;
  for (; k < run.size(); ++k) {
    const unsigned digit = static_cast<unsigned>(run[run.size() - 1 - k]) - u'0';
    notDigits |= static_cast<unsigned>(digit > 9);
    to[k] = static_cast<std::uint8_t>(digit);
  }
  return notDigits == 0;
}

// Writes count zeros ("0"); gives the end. (A zero has no digits to write,
// and a long division's first values are such.)
char16_t* WriteZeros(char16_t* out, std::size_t count) {
  const EightUnits zeros = EightOf(u'0');
  for (; count >= 8; count -= 8, out += 8) std::memcpy(out, &zeros, sizeof zeros);
  return std::fill_n(out, count, u'0');
}

// Writes n's digits from position high down to low (not included), zeros
// above n's own; gives the end of what it wrote.
char16_t* WriteDigits(const Natural& n, std::size_t high, std::size_t low, char16_t* out) {
  if (const std::size_t top = std::max(low, n.size()); high > top)
    out = WriteZeros(out, high - top);
  std::size_t k = std::min(high, n.size());
  for (; k >= low + 8; k -= 8) {
    const EightUnits symbols =
        __builtin_convertvector(ReadTurnedRound(n.data() + k - 8), EightUnits) + EightOf(u'0');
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
  return signedMagnitude.size() >= 2 && signedMagnitude[0] == u'+' &&
         ReadDecimalDigits(signedMagnitude.substr(1), out);
}

bool ReadDecimalDigits(TextView magnitude, DecimalMagnitude& out) {
  const std::size_t point = FindUnit(magnitude, 0, u'.');  // the size when there is none
  if (magnitude.empty() || point == 0 || point + 1 == magnitude.size()) return false;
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
  out.fraction = fraction.size();
  return true;
}

int CompareValues(const DecimalMagnitude& a, const DecimalMagnitude& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return a.digits.empty() == b.digits.empty() ? 0 : (a.digits.empty() ? -1 : 1);
  }
  // The place of the first digit, then the digits from there down.
  const auto top = [](const DecimalMagnitude& m) {
    return static_cast<std::ptrdiff_t>(m.digits.size()) - static_cast<std::ptrdiff_t>(m.fraction);
  };
  if (top(a) != top(b)) return top(a) > top(b) ? 1 : -1;
  std::size_t i = a.digits.size();
  std::size_t j = b.digits.size();
  for (; i > 0 && j > 0; --i, --j) {
    if (a.digits[i - 1] != b.digits[j - 1]) return a.digits[i - 1] > b.digits[j - 1] ? 1 : -1;
  }
  const auto anyDigit = [](const Natural& n, std::size_t below) {
    return std::any_of(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(below),
                       [](std::uint8_t d) { return d != 0; });
  };
  if (anyDigit(a.digits, i)) return 1;
  return anyDigit(b.digits, j) ? -1 : 0;
}

void KeepPlaces(DecimalMagnitude& m, std::size_t places) {
  if (m.fraction > places) {
    const std::size_t cut = std::min(m.fraction - places, m.digits.size());
    m.digits.erase(m.digits.begin(), m.digits.begin() + static_cast<std::ptrdiff_t>(cut));
    Trim(m.digits);
  } else if (!m.digits.empty()) {
    m.digits.insert(m.digits.begin(), places - m.fraction, 0);
  }
  m.fraction = places;
  m.whole = m.digits.size() > places + 1 ? m.digits.size() - places : 1;
}

Natural Shifted(Natural n, std::size_t places) {
  if (!n.empty()) n.insert(n.begin(), places, 0);
  return n;
}

Natural AtFraction(const DecimalMagnitude& m, std::size_t fraction) {
  return Shifted(m.digits, fraction - m.fraction);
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

// Adds the eight places of two words and the carry into out, where no two
// places together with a carry reach 20; gives the carry out.
unsigned AddWords(std::uint64_t a, std::uint64_t b, unsigned carry, std::uint8_t* out) {
  // A place of 10 or more overflows its byte by the 246 added to it.
  std::uint64_t sum = a + 246 * kEachByte;
  unsigned carried = __builtin_add_overflow(sum, b, &sum);
  carried |= __builtin_add_overflow(sum, std::uint64_t{carry}, &sum);
  const std::uint64_t word = Settled(sum);
  std::memcpy(out, &word, sizeof word);
  return carried;
}

// Adds eight places of a and b and the carry into out; gives the carry out.
unsigned AddEight(const std::uint8_t* a, const std::uint8_t* b, unsigned carry, std::uint8_t* out) {
  return AddWords(ReadWord(a), ReadWord(b), carry, out);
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

// The value of a number of at most four digits.
std::uint64_t SmallValue(const Natural& n) {
  std::uint64_t value = 0;
  for (std::size_t k = n.size(); k-- > 0;) value = value * 10 + n[k];
  return value;
}

}  // namespace

namespace {

// The tens of each byte of a word whose bytes are at most 81: each pair of
// bytes is taken apart into 16-bit lanes, where p · 205 / 2048 is p / 10
// rounded down and does not reach the next lane.
std::uint64_t TensOfBytes(std::uint64_t word) {
  constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FF;
  constexpr std::uint64_t kTensBits = 0x000F000F000F000F;  // the lane's own quotient
  const std::uint64_t even = ((word & kLowBytes) * 205 >> 11) & kTensBits;
  const std::uint64_t odd = (((word >> 8) & kLowBytes) * 205 >> 11) & kTensBits;
  return even | odd << 8;
}

// A number times a digit, eight places at a time: a place's product (at most
// 81) fits its byte and splits into tens and units, and the units are added
// to the tens of the place below as a sum adds them.
Natural ProductByDigit(const Natural& a, unsigned digit) {
  Natural out(a.size() + 2, 0);
  std::uint64_t tensBelow = 0;  // of the last place of the word before
  unsigned carry = 0;
  std::size_t k = 0;
  for (; k + 8 <= a.size(); k += 8) {
    const std::uint64_t products = ReadWord(a.data() + k) * digit;
    const std::uint64_t tens = TensOfBytes(products);
    const std::uint64_t units = products - tens * 10;
    carry = AddWords(units, tens << 8 | tensBelow, carry, out.data() + k);
    tensBelow = tens >> 56;
  }
  unsigned rest = static_cast<unsigned>(tensBelow) + carry;
  for (; k < a.size(); ++k, rest /= 10) {
    rest += a[k] * digit;
    out[k] = static_cast<std::uint8_t>(rest % 10);
  }
  for (; rest > 0; ++k, rest /= 10) out[k] = static_cast<std::uint8_t>(rest % 10);
  Trim(out);
  return out;
}

// A number times one of at most four digits, as a long multiplication's row.
Natural ProductByLimb(const Natural& a, std::uint64_t limb) {
  if (limb < 10) return ProductByDigit(a, static_cast<unsigned>(limb));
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
  if (b.size() <= 4) return ProductByLimb(a, SmallValue(b));
  if (a.size() <= 4) return ProductByLimb(b, SmallValue(a));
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
