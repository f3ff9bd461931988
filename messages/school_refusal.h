// Why a text in school notation cannot be read into Jelk's notation, by name,
// and the one table of the reasons' texts, in the same manner as the
// refusals of a solve.
#pragma once

#include <cstddef>

#include "text/text.h"

namespace jelk {

enum class SchoolRefusal {
  kNone,
  kNoEquals,
  kSeveralEquals,
  kEmptySide,
  kNoUnknown,
  kUnknownInExponent,
  kUnknownCharacter,  // names the character
  kOpeningNotClosed,
  kClosingNotOpened,
  kEmptyBrackets,
  kNothingAfter,   // names the sign that lacks what follows it
  kNothingBefore,  // names the sign that lacks what stands before it
  kMisplacedDecimalSign,
  kTwoDecimalSigns,
  kNumberAfterUnknown,
  kUnclearDivision,
  kUnclearRoot,
  kSqrtWithoutBracket,
  kTooDeep,
  // x stands more than once, and a side is not linear in it.
  kUnknownTimesUnknown,
  kUnknownInPower,
  kUnknownUnderRoot,
  kUnknownInDivisor,
  kCollectionTooLong,
  kLast = kCollectionTooLong,
};

inline constexpr std::size_t kSchoolRefusalCount =
    static_cast<std::size_t>(SchoolRefusal::kLast) + 1;

// The reason as the table words it; "{}" stands where a reason names a
// character.
TextView SchoolRefusalText(SchoolRefusal refusal);

// The reason with the character it is about put in.
Text SchoolRefusalMessage(SchoolRefusal refusal, TextView character);

}  // namespace jelk
