// Scans of UTF-16 text eight units at a time. The lines of a long solve are
// mostly digits, and looking at them one unit at a time was the main cost of
// rewriting, pairing and writing them. The vectors are the compiler's own
// (SSE2 on x86-64, 128-bit SIMD in WebAssembly where enabled).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/text.h"

namespace jelk {

using EightUnits = std::uint16_t __attribute__((vector_size(16)));
// Eight bytes, such as eight units' ASCII or eight digits.
using EightBytes = std::uint8_t __attribute__((vector_size(8)));

// Eight units of c. (Clang 14, emscripten's in Debian 12, crashes on a
// vector and a char16_t in one operation: the unit goes in as a number.)
inline EightUnits EightOf(char16_t c) { return EightUnits{} + static_cast<std::uint16_t>(c); }

inline EightUnits ReadEightUnits(const char16_t* from) {
  EightUnits eight;
  std::memcpy(&eight, from, sizeof eight);
  return eight;
}

// The index of the first lane whose bits are set in a mask of eight lanes
// (all bits set in a lane that holds, none in one that does not), or 8.
inline std::size_t FirstSetLane(EightUnits mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  if (halves[0] != 0) return static_cast<std::size_t>(std::countr_zero(halves[0])) / 16;
  if (halves[1] != 0) return 4 + static_cast<std::size_t>(std::countr_zero(halves[1])) / 16;
  return 8;
}

inline bool AnySet(EightUnits mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Whether all eight units are ASCII, each taking one byte in UTF-8.
inline bool AllAscii(EightUnits eight) { return !AnySet(eight >= 0x80); }

// Writes eight ASCII units as eight bytes; gives the end.
inline char* WriteEightAscii(char* to, EightUnits eight) {
  const auto bytes = __builtin_convertvector(eight, EightBytes);
  std::memcpy(to, &bytes, sizeof bytes);
  return to + 8;
}

// The characters of a decimal number.
inline bool IsDigitOrPoint(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

// The mask of the lanes that hold a digit or ".".
inline EightUnits DigitsOrPoints(EightUnits eight) {
  return static_cast<EightUnits>((eight - EightOf(u'0') <= EightOf(9)) | (eight == EightOf(u'.')));
}

// The index of the first unit of t from `from` on that is a or b, or t's
// size.
inline std::size_t FindEither(TextView t, std::size_t from, char16_t a, char16_t b) {
  // In the signs and brackets of a line the next unit is often the one.
  if (from < t.size() && (t[from] == a || t[from] == b)) return from;
  const EightUnits as = EightOf(a);
  const EightUnits bs = EightOf(b);
  std::size_t i = from;
  for (; i + 8 <= t.size(); i += 8) {
    const EightUnits eight = ReadEightUnits(t.data() + i);
    if (const std::size_t lane = FirstSetLane((eight == as) | (eight == bs)); lane < 8) {
      return i + lane;
    }
  }
  while (i < t.size() && t[i] != a && t[i] != b) ++i;
  return i;
}

// The index of the first unit of t from `from` on that is neither a digit
// nor ".", or t's size.
inline std::size_t EndOfDigits(TextView t, std::size_t from) {
  const auto others = [](EightUnits eight) {
    return static_cast<EightUnits>(~DigitsOrPoints(eight));
  };
  std::size_t i = from;
  // Sixteen at a time while all are digits: the numbers are long, and one
  // test for two vectors halves the branches.
  for (; i + 16 <= t.size(); i += 16) {
    if (AnySet(others(ReadEightUnits(t.data() + i)) | others(ReadEightUnits(t.data() + i + 8)))) {
      break;
    }
  }
  for (; i + 8 <= t.size(); i += 8) {
    if (const std::size_t lane = FirstSetLane(others(ReadEightUnits(t.data() + i))); lane < 8) {
      return i + lane;
    }
  }
  while (i < t.size() && IsDigitOrPoint(t[i])) ++i;
  return i;
}

// Writes units that are all ASCII as one byte each; gives the end.
inline char* WriteAscii(char* to, TextView ascii) {
  std::size_t i = 0;
  for (; i + 8 <= ascii.size(); i += 8) to = WriteEightAscii(to, ReadEightUnits(ascii.data() + i));
  for (; i < ascii.size(); ++i) *to++ = static_cast<char>(ascii[i]);
  return to;
}

// The index of the first unit where a and b differ, or the shorter one's
// size when one begins with the other.
inline std::size_t FirstDifference(TextView a, TextView b) {
  const std::size_t size = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    const EightUnits differ = ReadEightUnits(a.data() + i) != ReadEightUnits(b.data() + i);
    if (AnySet(differ)) return i + FirstSetLane(differ);
  }
  while (i < size && a[i] == b[i]) ++i;
  return i;
}

// Whether a and b hold the same units, compared as bytes (the standard
// library compares UTF-16 one unit at a time).
inline bool SameUnits(TextView a, TextView b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// The index of the first c in t from `from` on, or t's size.
inline std::size_t FindUnit(TextView t, std::size_t from, char16_t c) {
  return FindEither(t, from, c, c);
}

}  // namespace jelk
