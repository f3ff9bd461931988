/*
 * Converts text between UTF-8 and UTF-16 and holds small helpers for positions, whole numbers,
 * counting and joining. Decoding goes sequence by sequence and puts U+FFFD where a byte begins no
 * valid one. Encoding takes two passes: Utf8Room gives an upper bound on the bytes, then WriteUtf8
 * fills that room and AppendUtf8 cuts off what was not used. Both passes take eight units at a
 * time where these are all ASCII.
 */
#include "text/text.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "text/unit_scan.h"

namespace jelk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the UTF-8 sequence that begins with lead, or 0 for a bad lead.
int SequenceLength(unsigned char lead) {
  // Continuation bytes (0x80 to 0xBF) cannot lead. 0xC0 and 0xC1 could only begin overlong forms
  // of ASCII, and leads above 0xF4 only values past U+10FFFF.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

void AppendCodePoint(Text& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // Above 0xFFFF a surrogate pair is needed: U+1F600 leaves 0xF600, whose upper ten bits (0x3D)
    // give 0xD83D and lower ten (0x200) give 0xDE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Writes the UTF-8 bytes of cp at to and gives the place after them.
char* WriteUtf8(char* to, char32_t cp) {
  if (cp < 0x80) {
    *to++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *to++ = static_cast<char>(0xC0 | (cp >> 6));
    *to++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *to++ = static_cast<char>(0xE0 | (cp >> 12));
    *to++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *to++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *to++ = static_cast<char>(0xF0 | (cp >> 18));
    *to++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *to++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *to++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return to;
}

}  // namespace

Text FromUtf8(std::string_view utf8) {
  Text out;
  // No sequence gives more units than it has bytes (four bytes give two units), so this one
  // reservation is enough.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + length > utf8.size()) {
      AppendCodePoint(out, kReplacement);
      // Only the lead is passed over, so the bytes after it are tried again: 0xE2 followed by "A"
      // and the end gives U+FFFD and then "A".
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits. For "·" (0xC2 0xB7) it is 0x1F, leaving 2; the loop
    // then makes (2 << 6) | 0x37 = 0xB7.
    char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length, the least value that needs so many bytes. It turns away overlong forms:
    // 0xE0 0x80 0xAF decodes to 0x2F, below 0x800.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      AppendCodePoint(out, kReplacement);
      ++i;
      continue;
    }
    AppendCodePoint(out, cp);
    i += length;
  }
  return out;
}

// A unit below 0x80 takes one byte, one below 0x800 two, any other three (a
// surrogate pair takes four for the six counted).
std::size_t Utf8Room(TextView text) {
  std::size_t size = text.size();
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    // The size already counts one byte per unit, so an ASCII block adds nothing.
    if (AllAscii(ReadEightUnits(text.data() + i))) continue;
    for (std::size_t k = i; k < i + 8; ++k) size += (text[k] >= 0x80) + (text[k] >= 0x800);
  }
  for (; i < text.size(); ++i) size += (text[i] >= 0x80) + (text[i] >= 0x800);
  return size;
}

// The caller provides at least Utf8Room(text) bytes at to; no bound is checked here. The result is
// the place after the last byte written.
char* WriteUtf8(char* to, TextView text) {
  // A lone surrogate becomes U+FFFD, which takes the same three bytes.
  std::size_t i = 0;
  while (i < text.size()) {
    if (i + 8 <= text.size()) {
      const EightUnits eight = ReadEightUnits(text.data() + i);
      if (AllAscii(eight)) {
        to = WriteEightAscii(to, eight);
        i += 8;
        continue;
      }
    }
    char32_t cp = text[i++];
    if (cp < 0x800) {
      to = WriteUtf8(to, cp);  // "·", "å" and "ø" take two bytes
      continue;
    }
    // A high surrogate joins with the next unit only when that is a low one; otherwise the next
    // unit is left for the following round.
    if (cp >= 0xD800 && cp <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    to = WriteUtf8(to, cp);
  }
  return to;
}

void AppendUtf8(std::string& out, TextView text) {
  const std::size_t start = out.size();
  out.resize(start + Utf8Room(text));
  char* const end = WriteUtf8(out.data() + start, text);
  // Each surrogate pair was given two bytes too many, so the string is cut back to the bytes
  // written.
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string ToUtf8(TextView text) {
  std::string out;
  AppendUtf8(out, text);
  return out;
}

// Positions count from 1. Outside the text the result is u'\0', so a caller may look at the
// neighbours of the first and last characters without testing the ends.
char16_t CharAt(TextView text, std::ptrdiff_t pos) {
  if (pos < 1 || pos > static_cast<std::ptrdiff_t>(text.size())) return u'\0';
  return text[static_cast<std::size_t>(pos - 1)];
}

Text DecimalText(long long number) {
  const std::string digits = std::to_string(number);
  return Text(digits.begin(), digits.end());
}

// Takes an optional sign and then digits only; an empty text or a sign alone fails. number is
// assigned only at the end, so a failed read leaves it as it was.
bool ReadDecimal(TextView text, long long& number) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
    negative = text[0] == u'-';
    i = 1;
  }
  if (i == text.size()) return false;
  unsigned long long magnitude = 0;
  const unsigned long long limit = std::numeric_limits<long long>::max();
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return false;
    magnitude = magnitude * 10 + (text[i] - u'0');
    if (magnitude > limit) return false;
  }
  number = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return true;
}

// Strips spaces at both ends, and no other white space: " 12 " reads as 12, while "1 2" and "- 5"
// fail in ReadDecimal.
bool ReadWholeNumber(TextView text, long long& number) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == TextView::npos) return false;
  const std::size_t last = text.find_last_not_of(u' ');
  return ReadDecimal(text.substr(first, last - first + 1), number);
}

std::size_t CountOf(TextView text, char16_t c) {
  std::size_t count = 0;
  for (char16_t ch : text) count += ch == c;
  return count;
}

// The sizes are added up first so that the appends need no further allocation.
Text Joined(std::initializer_list<TextView> parts) {
  std::size_t size = 0;
  for (const TextView part : parts) size += part.size();
  Text joined;
  joined.reserve(size);
  for (const TextView part : parts) joined += part;
  return joined;
}

}  // namespace jelk
