// The overview ("Oppløsing:"): counts and lists of the parts of a working
// form, in the system's own words, and the lines of the block that ends the
// output when the overview is shown.
#pragma once

#include <vector>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// The fields are named by the word of their label ("Mengde kest: " is
// kest); the counts are written only by OverviewLines. Each list holds one
// entry per line.
struct Overview {
  long long ejom = 0;  // group signs, one per group
  long long med = 0;   // group signs "+"
  long long mot = 0;   // group signs "-"

  long long kest = 0;             // number groups (numbers and "x")
  long long medkest = 0;          // number groups signed "+"
  long long motkest = 0;          // number groups signed "-"
  long long gjerninger = 0;       // operations and the "="
  long long tillegginger = 0;     // "+" operations
  long long fratrekkjinger = 0;   // "-" operations
  long long ganginger = 0;        // "·" operations
  long long delinger = 0;         // ":" operations
  long long opphoyinger = 0;      // "/" operations
  long long nedhoyinger = 0;      // "\" operations
  long long sammenligninger = 0;  // "=" runs
  long long parenteser = 0;       // "(" characters
  long long medparenteser = 0;    // "(" directly after "+"
  long long motparenteser = 0;    // "(" directly after "-"
  long long lag = 0;              // deepest layer
  long long halvjelk = 0;         // sides
  long long medhalvjelk = 0;      // sides beginning with "+"
  long long mothalvjelk = 0;      // sides beginning with "-"
  long long ekest = 0;            // entries of the summand list
  long long medekest = 0;         // summand entries beginning with "+"
  long long motekest = 0;         // summand entries beginning with "-"
  long long skapinger = 0;        // rearrangement lines, as counted there
  long long regninger = 0;        // calculation lines, as counted there

  long long virkerer = 0;  // runs of lower-case letters
  long long lufer = 0;     // runs of "mnopqrstuvw"
  long long nufer = 0;     // runs of unknowns "xyzæøå"
  long long varerer = 0;   // kest + gjerninger + nufer - virkerer
  long long sufer = 0;     // kest + gjerninger - virkerer
  long long kufer = 0;     // the same as nufer

  std::vector<Text> kestList;      // each number group with its sign
  std::vector<Text> gjerningList;  // each operation and the "="
  std::vector<Text> parentesList;  // each group with its sign, deepest layer first
  std::vector<Text> halvjelkList;  // the sides
  std::vector<Text> ekestList;     // the summands
};

// Counts the parts of the working form W; the two counts of rearrangement and
// calculation lines are passed through. The budget, when given, counts the
// characters written into the lists.
Overview CountOverview(const Text& workingForm, long long rearrangementCount,
                       long long calculationCount, WorkBudget* budget = nullptr);

// The raw lines of the overview block as the output ends with it: the empty
// line, "Oppløsing:", the counts in three blocks, then the lists under "Kest:",
// "Gjerninger:", "Parenteser:", "Lag:" (no lines), "Halvjelk:" and "Ekest:".
std::vector<Text> OverviewLines(const Overview& overview);

}  // namespace jelk
