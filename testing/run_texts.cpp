/*
 * Cuts the runs that FindRuns reports as start and length out of the text, with a flag choosing
 * the characters inside or outside the set.
 */
#include "testing/run_texts.h"

#include "text/character_runs.h"

namespace jelk {
namespace {

std::vector<Text> RunTexts(TextView set, TextView t, bool inside) {
  std::vector<Text> runs;
  for (const Run& run : FindRuns(set, t, inside))
    runs.emplace_back(t.substr(run.start, run.length));
  return runs;
}

}  // namespace

std::vector<Text> RunsOf(TextView set, TextView t) { return RunTexts(set, t, true); }

std::vector<Text> RunsOutside(TextView set, TextView t) { return RunTexts(set, t, false); }

// Counts the runs without copying their texts.
std::size_t CountRunsOutside(TextView set, TextView t) { return FindRuns(set, t, false).size(); }

}  // namespace jelk
