// Helpers of the step tests: a step run on two operands, and lines written as
// a calculation text.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "steps/operation_steps.h"
#include "testing/text_forms.h"
#include "text/text.h"

namespace jelk {

using StepRoutine = Text (*)(const Text&, const Text&, const Text&, const Text&, const Text&,
                             const Text&, const Text&, const Text&, const Text&, WorkBudget*);

// The step on two magnitudes with the sign "+" and the base "A", on their
// place list.
inline Text RunStep(StepRoutine step, const Text& first, const Text& operation, const Text& second,
                    const Text& showPlace, const Text& showTally, WorkBudget* budget = nullptr) {
  return step(first, second, operation, u"+", BuildPlaceList(first, second, u"A"), showPlace,
              showTally, u"A", Text(), budget);
}

// Lines joined into a calculation text, each followed by "#".
inline Text Lines(std::initializer_list<const char16_t*> lines) {
  Text out;
  for (const char16_t* line : lines) out += Text(line) + u"#";
  return out;
}

// The text after the value and its blank.
inline Text CalculationOf(const Text& result);

// Lines with tally blocks between them: each block is the calculation text
// of a TallyStep result and stands after the line of its number (from 1).
inline Text LinesWithBlocks(const std::vector<const char16_t*>& lines,
                            const std::vector<std::pair<std::size_t, Text>>& blocks) {
  Text out;
  std::size_t next = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    out += Text(lines[k]) + u"#";
    if (next < blocks.size() && blocks[next].first == k + 1)
      out += CalculationOf(blocks[next++].second);
  }
  return out;
}

// The text after the value and its blank.
inline Text CalculationOf(const Text& result) { return result.substr(result.find(u' ') + 1); }
inline Text ValueOf(const Text& result) { return result.substr(0, result.find(u' ')); }

}  // namespace jelk
