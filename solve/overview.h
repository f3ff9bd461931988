// The overview ("Oppløsing:"): counts and lists of the parts of a working
// form, in the system's own words, and the lines of the block that ends the
// output when the overview is shown.
#pragma once

#include <vector>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// Every count is a decimal text; the fields are named by the word of their
// label ("Mengde kest: " is kest). Each list holds one entry per line.
struct Overview {
  Text ejom;  // group signs, one per group
  Text med;   // group signs "+"
  Text mot;   // group signs "-"

  Text kest;             // number groups (numbers and "x")
  Text medkest;          // number groups signed "+"
  Text motkest;          // number groups signed "-"
  Text gjerninger;       // operations and the "="
  Text tillegginger;     // "+" operations
  Text fratrekkjinger;   // "-" operations
  Text ganginger;        // "·" operations
  Text delinger;         // ":" operations
  Text opphoyinger;      // "/" operations
  Text nedhoyinger;      // "\" operations
  Text sammenligninger;  // "=" runs
  Text parenteser;       // "(" characters
  Text medparenteser;    // "(" directly after "+"
  Text motparenteser;    // "(" directly after "-"
  Text lag;              // deepest layer
  Text halvjelk;         // sides
  Text medhalvjelk;      // sides beginning with "+"
  Text mothalvjelk;      // sides beginning with "-"
  Text ekest;            // entries of the summand list
  Text medekest;         // summand entries beginning with "+"
  Text motekest;         // summand entries beginning with "-"
  Text skapinger;        // rearrangement lines, as counted there
  Text regninger;        // calculation lines, as counted there

  Text virkerer;  // runs of lower-case letters
  Text lufer;     // runs of "mnopqrstuvw"
  Text nufer;     // runs of unknowns "xyzæøå"
  Text varerer;   // kest + gjerninger + nufer - virkerer
  Text sufer;     // kest + gjerninger - virkerer
  Text kufer;     // the same as nufer

  std::vector<Text> kestList;      // each number group with its sign
  std::vector<Text> gjerningList;  // each operation and the "="
  std::vector<Text> parentesList;  // each group with its sign, deepest layer first
  std::vector<Text> halvjelkList;  // the sides
  std::vector<Text> ekestList;     // the summands
};

// Counts the parts of the working form W; the two counts of rearrangement and
// calculation lines are passed through. The budget, when given, counts the
// characters written into the lists.
Overview CountOverview(const Text& workingForm, const Text& rearrangementCount,
                       const Text& calculationCount, WorkBudget* budget = nullptr);

// The raw lines of the overview block as the output ends with it: the empty
// line, "Oppløsing:", the counts in three blocks, then the lists under "Kest:",
// "Gjerninger:", "Parenteser:", "Lag:" (no lines), "Halvjelk:" and "Ekest:".
std::vector<Text> OverviewLines(const Overview& overview);

}  // namespace jelk
