/*
 * Splits a text into maximal runs by membership in a set, in one pass.
 */
#include "text/character_runs.h"

namespace jelk {

std::vector<Run> FindRuns(TextView set, TextView t, bool inside) {
  const CharacterSet members(set);
  std::vector<Run> runs;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t start = i;
    while (i < t.size() && members.Has(t[i]) == inside) ++i;
    // A dropped character at the start, or right behind another, leaves an empty stretch, which is
    // no run.
    if (i > start) runs.push_back(Run{start, i - start});
    ++i;  // the character that ended the run is dropped
  }
  return runs;
}

std::size_t CountRunsOf(TextView set, TextView t) { return FindRuns(set, t, true).size(); }

}  // namespace jelk
