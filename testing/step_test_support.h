// Helpers of the step tests: a step run on the rows of its two operands, the
// lines of a tally, and lines put together or searched.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "steps/operation_steps.h"
#include "steps/tally_step.h"
#include "text/text.h"

namespace jelk {

// A step's task on two magnitudes with the result sign "+" and the base "A".
inline StepTask MakeTask(const Text& first, const Text& operation, const Text& second,
                         bool showPlace, bool showTally, WorkBudget* budget = nullptr) {
  return StepTask{first, second, {}, operation, u"+", u"A", showPlace, showTally, budget};
}

// The task's step as the evaluation runs it: its value worked out directly
// when no line is shown, otherwise on the rows of its operands.
inline StepResult RunOnOperandRows(StepTask task) {
  const Text first = task.first;
  const Text second = task.second;
  const Text base = task.base;
  WorkBudget* budget = task.budget;
  return RunStep(std::move(task), [&] { return OperandRows(first, second, base, budget); });
}

// The calculation lines of the tally of a OP b, its value written as a digit.
inline std::vector<Text> TallyLines(const Text& a, const Text& op, const Text& b,
                                    TallyCount count = TallyCount::kDigit) {
  return Tally(a, op, b, count).lines;
}

// Blocks of lines one after another.
inline std::vector<Text> Concatenated(std::initializer_list<std::vector<Text>> blocks) {
  std::vector<Text> lines;
  for (const std::vector<Text>& block : blocks)
    lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

// Lines with tally blocks between them: each block stands after the line of
// its number (from 1).
inline std::vector<Text> LinesWithBlocks(
    const std::vector<Text>& lines,
    const std::vector<std::pair<std::size_t, std::vector<Text>>>& blocks) {
  std::vector<Text> out;
  std::size_t next = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    out.push_back(lines[k]);
    for (; next < blocks.size() && blocks[next].first == k + 1; ++next) {
      out.insert(out.end(), blocks[next].second.begin(), blocks[next].second.end());
    }
  }
  return out;
}

// Whether lines hold run as consecutive lines.
inline ::testing::AssertionResult HoldsRun(const std::vector<Text>& lines,
                                           const std::vector<Text>& run) {
  if (std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no run of " << run.size() << " lines from "
                                       << (run.empty() ? "" : ToUtf8(run.front()));
}

// Whether some line holds piece.
inline ::testing::AssertionResult SomeLineHolds(const std::vector<Text>& lines, TextView piece) {
  if (std::any_of(lines.begin(), lines.end(),
                  [piece](const Text& line) { return line.find(piece) != Text::npos; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no line holds " << ToUtf8(piece);
}

// Whether lines end with run.
inline ::testing::AssertionResult EndsWithRun(const std::vector<Text>& lines,
                                              const std::vector<Text>& run) {
  if (lines.size() >= run.size() && std::equal(run.begin(), run.end(), lines.end() - run.size())) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the lines do not end with " << run.size() << " lines from "
         << (run.empty() ? "" : ToUtf8(run.front()));
}

}  // namespace jelk
