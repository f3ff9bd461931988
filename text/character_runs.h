// Maximal runs of the characters of a set, or of the characters outside it,
// found by position or counted. Tests that want the runs as texts have them in
// testing/run_texts.h.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "text/text.h"

namespace jelk {

// A set of characters looked up rather than searched: the checks test every
// character of an equation of any length against a few fixed sets. Like
// IsOneOf, it never holds u'\0'.
class CharacterSet {
 public:
  constexpr explicit CharacterSet(TextView members) : members_(members) {
    for (const char16_t c : members) {
      if (c < ascii_.size()) {
        ascii_[c] = c != u'\0';
      } else {
        wide_ = true;
      }
    }
  }
  constexpr bool Has(char16_t c) const {
    return c < ascii_.size() ? ascii_[c] : wide_ && IsOneOf(c, members_);
  }

 private:
  TextView members_;
  std::array<bool, 128> ascii_{};
  bool wide_ = false;
};

// A run as its 0-based start and its length.
struct Run {
  std::size_t start = 0;
  std::size_t length = 0;
};
// The runs of the characters of set (inside) or of the other characters.
std::vector<Run> FindRuns(TextView set, TextView t, bool inside);

// The number of runs of the characters of set.
std::size_t CountRunsOf(TextView set, TextView t);

}  // namespace jelk
