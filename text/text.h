// The system's texts: 16-bit characters, positions counted from 1.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace jelk {

using Text = std::u16string;
using TextView = std::u16string_view;

// UTF-8 lives only at the edges: arguments, output and test fixtures.
// Malformed bytes become U+FFFD, so nothing typed is lost silently.
Text FromUtf8(std::string_view utf8);
std::string ToUtf8(TextView text);
// ToUtf8 onto the end of out, for output written line by line into one buffer.
void AppendUtf8(std::string& out, TextView text);
// The most bytes that the UTF-8 of text takes, and the UTF-8 written at to
// into that much room (gives the end of what was written).
std::size_t Utf8Room(TextView text);
char* WriteUtf8(char* to, TextView text);

// The character at 1-based position pos, or u'\0' outside the text, so that a
// position outside the text holds no character and fails every test on it.
char16_t CharAt(TextView text, std::ptrdiff_t pos);

// True when c is one of the characters of set; u'\0' is in no set.
inline bool IsOneOf(char16_t c, TextView set) {
  return c != u'\0' && set.find(c) != TextView::npos;
}

// A whole number written in decimal, with "-" for a negative one.
Text DecimalText(long long number);

// Reads a decimal whole number written with digits only and an optional sign;
// gives false for anything else or a number too large for a long long.
bool ReadDecimal(TextView text, long long& number);

// Reads a whole number as an option field holds it: an optional sign and
// decimal digits, with blanks allowed around it.
bool ReadWholeNumber(TextView text, long long& number);

// The number of occurrences of c in text.
std::size_t CountOf(TextView text, char16_t c);

// The parts one after another, in one allocation.
Text Joined(std::initializer_list<TextView> parts);

}  // namespace jelk
