// For tests that run a routine on every short text of a few characters.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "text/text.h"

namespace jelk {

// Every text of 1 to maxLength characters taken from alphabet.
inline std::vector<Text> EveryText(const Text& alphabet, std::size_t maxLength) {
  std::vector<Text> texts;
  std::vector<Text> shorter = {Text()};
  for (std::size_t length = 1; length <= maxLength; ++length) {
    std::vector<Text> longer;
    for (const Text& text : shorter) {
      for (const char16_t c : alphabet) longer.push_back(text + c);
    }
    texts.insert(texts.end(), longer.begin(), longer.end());
    shorter = std::move(longer);
  }
  return texts;
}

}  // namespace jelk
