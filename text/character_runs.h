// Maximal runs of the characters of a set, or of the characters outside it,
// as run lists (each run followed by "#") or as decimal counts.
#pragma once

#include <cstddef>
#include <vector>

#include "text/text.h"

namespace jelk {

Text RunsOf(TextView set, TextView t);
Text CountRunsOf(TextView set, TextView t);
Text RunsOutside(TextView set, TextView t);
Text CountRunsOutside(TextView set, TextView t);

// A run as its 0-based start and its length, for code that needs positions.
struct Run {
  std::size_t start = 0;
  std::size_t length = 0;
};
std::vector<Run> FindRuns(TextView set, TextView t, bool inside);

}  // namespace jelk
