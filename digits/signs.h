// The signs "+" and "-" of numbers and groups, and how they combine.
#pragma once

#include "text/text.h"

namespace jelk {

inline bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }

// "+" for two equal signs, "-" for two different ones.
inline char16_t SignProduct(char16_t a, char16_t b) { return a == b ? u'+' : u'-'; }

// "-" for "+" and "+" for "-": a sign or sum operation turned round.
inline char16_t OtherSign(char16_t sign) { return sign == u'+' ? u'-' : u'+'; }

inline bool StartsWithSign(TextView t) { return !t.empty() && IsSign(t[0]); }

// Splits a leading sign off t; gives it, or u'\0' when there is none.
inline char16_t TakeSign(Text& t) {
  if (!StartsWithSign(t)) return u'\0';
  const char16_t sign = t[0];
  t.erase(0, 1);
  return sign;
}

}  // namespace jelk
