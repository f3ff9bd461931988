// Every refusal of a solve by its identity, and the one table of their texts:
// code raises a refusal by name, tests check which rule fired by name, and the
// wording stands once, in messages/refusal.cpp.
#pragma once

#include <cstddef>

#include "text/text.h"

namespace jelk {

enum class Refusal {
  kNone,  // nothing refused: the empty text
  // Checks 1 to 6: counts and characters.
  kOneEquals,
  kOneUnknown,
  kNoDigitTerm,
  kForeignCharacter,
  kUnbalancedEquation,
  kUnbalancedSide,
  // Checks 7 to 11: signs, points and the ends of the sides.
  kOperationNotAlone,
  kPointFirst,
  kPointLast,
  kTwoPoints,
  kSideStart,
  kSideEnd,
  kSignsBetweenOpenings,
  kSignsBeforeFirstTerm,
  // Checks 12 to 15: parentheses and their neighbours.
  kCloseBeforeOpen,
  kParenthesisLeftOfNumber,
  kParenthesisRightOfNumber,
  kParenthesisLeftOfOperation,
  kParenthesisRightOfOperation,
  kParenthesisLeftOfOpening,
  kParenthesisRightOfOpening,
  // Worded as the rule before it, though the neighbour is ")".
  kParenthesisLeftOfClosing,
  kParenthesisRightOfClosing,
  kNumberInParentheses,
  kUnknownInNumber,
  kSingleTermSide,
  // Checks 16 and 17: the bracket structure.
  kDoubleParentheses,
  kMixedAddition,
  kMixedMultiplication,
  kMixedDivision,
  kMixedPower,
  // The working form.
  kEmptySide,
  kMissingOperation,
  kStrayOperation,
  // The rearrangement.
  kUnknownAsExponent,
  kUnknownAsRootIndex,
  kOneDivisionInLayer,
  kUnknownNotIsolated,
  // The calculation.
  kNegativeRoot,
  kUnreadableSide,
  // The work budget.
  kTooLong,
  // Options that do not read.
  kIntermediatePlaces,
  kFinalPlaces,
  kLargestPlace,
  kSmallestPlace,
  kPlaceCount,
  kIntermediateBase,
  kFinalBase,
  kSmallestAboveLargest,
  // The approximation of a quotient stops.
  kSmallestPlaceTooLarge,
  kLargestPlaceTooSmall,
  kTooFewIntermediatePlaces,
  kLast = kTooFewIntermediatePlaces,
};

inline constexpr std::size_t kRefusalCount = static_cast<std::size_t>(Refusal::kLast) + 1;

// The message shown for a refusal, character for character.
TextView RefusalText(Refusal refusal);

}  // namespace jelk
