// What the addition, subtraction and multiplication steps share: the frame of
// a step (result sign, base, show flags, budget and where its calculation
// lines go), the merge phase, the carry and the borrow of one row, and the value
// with its sorted list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "steps/operation_steps.h"
#include "steps/place_rows.h"
#include "steps/tally_step.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// A tally value without its sign when that is "+": +2 becomes 2, -1 stays.
Text WithoutPlusSign(const Text& value);

// The number of digits of a signed operand (its point is no digit).
std::size_t OperandDigitCount(const Text& operand);

// The length of the shortest row term, +(+(5)·+(+(A)/+(2))): what a line
// of rows is expected to take at least, per row.
inline constexpr std::size_t kShortestRowTerm = 20;

class StepFrame {
 public:
  explicit StepFrame(const StepTask& task);

  const Text& Sign() const { return sign_; }
  const Text& Base() const { return base_; }
  int BaseValue() const { return baseValue_; }
  bool ShowPlace() const { return showPlace_; }
  bool ShowTally() const { return showTally_; }
  WorkBudget* Budget() const { return budget_; }
  std::vector<Text>& Lines() { return lines_.lines; }
  // The form of the lines of terms: shown when the sink shows lines so and
  // the result sign is "+" (behind a "-" the outer parentheses stay, and such
  // a line is left to the display form of the whole line).
  LineForm Form() const { return form_; }
  // The form that the rows' bodies are made in, none when no line shows them.
  std::optional<LineForm> RowForm() const;

  // A line starts with the result sign; closing it adds "=", counts the
  // line, with the mark that ends it in a list, on the budget and writes it.
  // A long line is counted by its expected length before it is built, so
  // that the budget ends it first. The line's storage is reused.
  Text& OpenLine(std::size_t expectedLength = 0);
  void CloseLine();
  // The same for a line of terms in the given form; the result sign is
  // written raw only.
  FormedText& OpenTermLine(std::size_t expectedLength, LineForm form);
  void CloseTermLine();

  // S "(" the rows as terms (without skip, special shown by body) ")=";
  // a signed line of a single row stands without the brackets.
  void WriteRowLine(const PlaceRows& rows, bool signedTerms, PlaceRows::Id skip = PlaceRows::kNone,
                    PlaceRows::Id special = PlaceRows::kNone, TextView body = {});
  // S "(" the rows other than skip, "+" when there are any, tail ")=".
  void WriteRowsAndTail(const PlaceRows& rows, bool signedTerms, TextView tail,
                        PlaceRows::Id skip = PlaceRows::kNone);
  // S "(" the rows of a list joined by "+" ")=".
  void WriteListLine(const std::vector<PlaceRow>& rows);

  // The value of a tally, its lines written when shown.
  Text Tally(const Text& a, const Text& op, const Text& b, bool show,
             TallyCount count = TallyCount::kDigit);

 private:
  // A shown tally as it came out: its value, its lines and what it spent.
  struct ShownTally {
    Text value;
    std::vector<Text> lines;
    std::uint64_t spent = 0;
  };
  // The shown tallies by their task (a, the operation, b and the count): a
  // step comes back to the same few sums and products of digits, and their
  // lines are the same each time. Bounded, as the panel's remembered lines.
  static constexpr std::size_t kRememberedTallies = 512;
  static constexpr std::size_t kRememberedTallyLength = 1024;
  std::unordered_map<Text, ShownTally> shownTallies_;

  Text sign_;
  Text base_;
  int baseValue_;
  bool showPlace_;
  bool showTally_;
  WorkBudget* budget_;
  LineList lines_;  // the lines, when the task gives no sink
  LineSink& sink_;
  LineForm form_;
  Text line_;
  FormedText termLine_;
  std::size_t prepaid_ = 0;
};

// Merges rows of equal exponent until each exponent value has one row. In
// signed rows the signs take part in each digit operation; otherwise the
// digits are combined by tallyOperation, their sums written as count says.
void MergeRows(StepFrame& frame, PlaceRows& rows, bool signedRows, const Text& tallyOperation,
               TallyCount count = TallyCount::kDigit);

// Replaces a row by a row one place higher and a remainder at its own place:
// a carry of a digit that has reached the base, or a borrow for a negative
// digit (signed rows).
void RegroupRow(StepFrame& frame, PlaceRows& rows, PlaceRows::Id id, bool borrow);

// The value (one digit per exponent from the highest down), the sorted line
// when the order or the writing of the rows differs, and the step's result.
StepResult FinishStep(StepFrame& frame, const PlaceRows& rows);

}  // namespace jelk
