#include "text/character_runs.h"

namespace jelk {
namespace {

Text JoinRuns(TextView set, TextView t, bool inside) {
  Text out;
  for (const Run& run : FindRuns(set, t, inside)) {
    out += t.substr(run.start, run.length);
    out += u'#';
  }
  return out;
}

}  // namespace

std::vector<Run> FindRuns(TextView set, TextView t, bool inside) {
  const CharacterSet members(set);
  std::vector<Run> runs;
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t start = i;
    while (i < t.size() && members.Has(t[i]) == inside) ++i;
    if (i > start) runs.push_back(Run{start, i - start});
    ++i;  // the character that ended the run is dropped
  }
  return runs;
}

Text RunsOf(TextView set, TextView t) { return JoinRuns(set, t, true); }

std::size_t CountRunsOf(TextView set, TextView t) { return FindRuns(set, t, true).size(); }

Text RunsOutside(TextView set, TextView t) { return JoinRuns(set, t, false); }

std::size_t CountRunsOutside(TextView set, TextView t) { return FindRuns(set, t, false).size(); }

}  // namespace jelk
