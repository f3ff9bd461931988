// Maximal runs of the characters of a set, or of the characters outside it,
// as run lists (each run followed by "#") or as decimal counts.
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

Text RunsOf(TextView set, TextView t);
std::size_t CountRunsOf(TextView set, TextView t);
Text RunsOutside(TextView set, TextView t);
std::size_t CountRunsOutside(TextView set, TextView t);

// A run as its 0-based start and its length, for code that needs positions.
struct Run {
  std::size_t start = 0;
  std::size_t length = 0;
};
std::vector<Run> FindRuns(TextView set, TextView t, bool inside);

}  // namespace jelk
