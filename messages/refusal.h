// Every refusal of a solve by its identity, and the one table of their texts:
// code raises a refusal by name, tests check which rule fired by name, and the
// wording stands here once.
#pragma once

#include <cstddef>

#include "text/text.h"

namespace jelk {

enum class Refusal {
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
