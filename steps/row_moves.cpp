/*
 * Changes the rows of a calculation and writes the lines that show each change. StepFrame holds
 * the settings of one step, builds a line in reused storage, charges it to the budget and hands it
 * to the sink. MergeRows and RegroupRow take rows out of the list, write the line with the rest
 * and the open term, and then append the new rows. FinishStep reads the digits off the finished
 * rows and takes the lines out of the frame, so it comes last.
 */
#include "steps/row_moves.h"

#include <algorithm>
#include <utility>

#include "digits/digit_string.h"
#include "steps/tally_step.h"

namespace jelk {
namespace {

// "+(+(" factor ")·+(+(A)/" σ "(" μ ")))": a factor at the place of the row.
Text AtPlace(TextView factor, TextView exponent) {
  return Joined({u"+(+(", factor, u")·+(+(A)/", Text(1, ExponentSign(exponent)), u"(",
                 ExponentMagnitude(exponent), u")))"});
}

long long HighestExponent(const PlaceRows& rows) {
  // Needs at least one row, which FinishStep checks before the call. Starting from a row and not
  // from 0 keeps the result right when every exponent is negative.
  long long highest = rows.At(rows.First()).exponent;
  for (PlaceRows::Id id = rows.First(); id != PlaceRows::kNone; id = rows.Next(id)) {
    highest = std::max(highest, rows.At(id).exponent);
  }
  return highest;
}

}  // namespace

Text WithoutPlusSign(const Text& value) {
  return !value.empty() && value[0] == u'+' ? value.substr(1) : value;
}

std::size_t OperandDigitCount(const Text& operand) {
  long long count = 0;
  // The first character is taken as the sign, so the operand must bring one: +12 is counted as
  // +(12). A count that cannot be read gives 0.
  const Text bracketed =
      operand.empty() ? Text() : operand.substr(0, 1) + u"(" + operand.substr(1) + u")";
  return ReadDecimal(CountDigits(bracketed), count) ? static_cast<std::size_t>(count) : 0;
}

// The base value is -1 when the base is not a single symbol. Without a sink in the task the frame
// writes to its own list; a given sink is held by reference and must outlive the frame. The form
// is chosen from the sink, so that member has to be set up first.
StepFrame::StepFrame(const StepTask& task)
    : sign_(task.sign),
      base_(task.base),
      baseValue_(task.base.size() == 1 ? SymbolValue(task.base[0]) : -1),
      showPlace_(task.showPlace),
      showTally_(task.showTally),
      budget_(task.budget),
      sink_(task.sink != nullptr ? *task.sink : lines_),
      form_(sink_.TakesShown() && task.sign == u"+" ? LineForm::kShown : LineForm::kRaw) {}

std::optional<LineForm> StepFrame::RowForm() const {
  return showPlace_ ? std::optional<LineForm>(form_) : std::nullopt;
}

Text& StepFrame::OpenLine(std::size_t expectedLength) {
  Spend(budget_, expectedLength);
  prepaid_ = expectedLength;
  line_ = sign_;
  return line_;
}

void StepFrame::CloseLine() {
  line_ += u'=';
  const std::size_t length = line_.size() + 1;
  // Only what exceeds the estimate is charged now, and a shorter line gets nothing back. With 40
  // prepaid and 55 characters including the "=", the length is 56 and 16 more are spent.
  if (length > prepaid_) Spend(budget_, length - prepaid_);
  prepaid_ = 0;
  sink_.Write(line_);
}

FormedText& StepFrame::OpenTermLine(std::size_t expectedLength, LineForm form) {
  Spend(budget_, expectedLength);
  prepaid_ = expectedLength;
  termLine_.Clear(form);
  termLine_.Add(sign_, u"");
  return termLine_;
}

void StepFrame::CloseTermLine() {
  termLine_.Add(u"=", u"=");
  // The charge goes by the raw length in both forms, even where the text handed to the sink is the
  // shown one.
  const std::size_t length = termLine_.rawLength + 1;
  if (length > prepaid_) Spend(budget_, length - prepaid_);
  prepaid_ = 0;
  if (termLine_.form == LineForm::kRaw) {
    sink_.Write(termLine_.text);
  } else {
    sink_.WriteShown(termLine_.shown, termLine_.rawLength);
  }
}

void StepFrame::WriteRowLine(const PlaceRows& rows, bool signedTerms, PlaceRows::Id skip,
                             PlaceRows::Id special, TextView body) {
  // A bare line shows its one term without the term's own parentheses: it is
  // written raw.
  const bool bare = signedTerms && rows.Count() == 1 && skip == PlaceRows::kNone;
  FormedText& line = OpenTermLine(rows.Count() * kShortestRowTerm, bare ? LineForm::kRaw : form_);
  if (!bare) line.Add(u"(", u"");
  AppendRowTerms(line, rows, signedTerms, skip, special, body);
  if (!bare) line.Add(u")", u"");
  CloseTermLine();
}

void StepFrame::WriteRowsAndTail(const PlaceRows& rows, bool signedTerms, TextView tail,
                                 PlaceRows::Id skip) {
  // Only the rows are estimated; what the tail adds beyond that is charged when the line is
  // closed.
  FormedText& line = OpenTermLine(rows.Count() * kShortestRowTerm, form_);
  line.Add(u"(", u"");
  // The tail is a term with its own "+": behind rows another "+" joins it.
  if (AppendRowTerms(line, rows, signedTerms, skip) > 0) line.Add(u"+", u"+");
  AddTerm(line, tail);
  line.Add(u")", u"");
  CloseTermLine();
}

void StepFrame::WriteListLine(const std::vector<PlaceRow>& rows) {
  FormedText& line = OpenTermLine(rows.size() * kShortestRowTerm, form_);
  line.Add(u"(", u"");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // The body is made here for the form of the line, because the rows that FinishStep sorts are
    // filled with place and digit only.
    AppendRowTerm(line, rows[k].sign, k == 0, false, RowBody(rows[k], line.form));
  }
  line.Add(u")", u"");
  CloseTermLine();
}

Text StepFrame::Tally(const Text& a, const Text& op, const Text& b, bool show, TallyCount count) {
  if (!show) return TallyValue(a, op, b, count, budget_);
  // No text of a tally's task holds a line break.
  const Text task = Joined({a, u"\n", op, u"\n", b, count == TallyCount::kDigit ? u"" : u"\n"});
  if (const auto found = shownTallies_.find(task); found != shownTallies_.end()) {
    // A repeated tally spends what its first run did, so remembering it saves work but does not
    // change the budget. Writing the lines again is left to the sink as before.
    Spend(budget_, found->second.spent);
    for (const Text& line : found->second.lines) sink_.Write(line);
    return found->second.value;
  }
  const std::uint64_t before = budget_ != nullptr ? budget_->Remaining() : 0;
  // The qualified name is needed: inside the class, Tally alone means this method.
  TallyResult tally = jelk::Tally(a, op, b, count, budget_);
  // What the tally spent, apart from what its lines spend in the sink.
  const std::uint64_t spent = budget_ != nullptr ? before - budget_->Remaining() : 0;
  std::size_t length = 0;
  for (const Text& line : tally.lines) {
    sink_.Write(line);
    length += line.size();
  }
  // Nothing is ever dropped from the memory. Once it is full, or when the lines are too long
  // together, a tally is simply worked out again each time.
  if (shownTallies_.size() < kRememberedTallies && length <= kRememberedTallyLength) {
    shownTallies_.emplace(task, ShownTally{tally.value, std::move(tally.lines), spent});
  }
  return std::move(tally.value);
}

void MergeRows(StepFrame& frame, PlaceRows& rows, bool signedRows, const Text& tallyOperation,
               TallyCount count) {
  PlaceRows::Id i = PlaceRows::kNone;
  PlaceRows::Id j = PlaceRows::kNone;
  // Each round takes two rows out and puts one back, so the count falls by one and the loop ends.
  // Three rows of one exponent take two rounds.
  while (rows.FindPair(i, j)) {
    Spend(frame.Budget(), 1);
    // Copies, because both rows are deleted before their digits are used.
    const PlaceRow first = rows.At(i);
    const PlaceRow second = rows.At(j);
    // Equal exponents may be written differently, as A/0 and A/-0; the merged row follows the
    // writing of the first.
    const Text place = frame.Base() + u"/" + DigitValue(Text(ExponentText(first)));
    const char16_t firstSign = signedRows ? first.sign : u'+';
    const char16_t secondSign = signedRows ? second.sign : u'+';
    rows.Delete(j);
    rows.Delete(i);

    if (frame.ShowPlace()) {
      Text pair = Joined({u"+(+(", Text(1, firstSign), u"(", first.digit, u")", Text(1, secondSign),
                          u"+(", second.digit, u"))·+(+"});
      AppendPlaceDisplay(pair, place);
      pair += u"))";
      if (signedRows && rows.Count() == 0) {
        frame.OpenLine() += pair;
        frame.CloseLine();
      } else {
        frame.WriteRowsAndTail(rows, signedRows, pair);
      }
    }
    // In signed rows the second sign becomes the operation: -5 and +3 are tallied as -5 + +3. The
    // value -2 is then split into the digit 2 and the sign "-", so a tally value must begin with
    // its sign.
    const Text value = frame.Tally(Text(1, firstSign) + first.digit,
                                   signedRows ? Text(1, second.sign) : tallyOperation,
                                   u"+" + second.digit, frame.ShowTally(), count);
    rows.Append(MakeRow(place, value.substr(1), signedRows ? value[0] : u'+'));
    if (frame.ShowPlace()) frame.WriteRowLine(rows, signedRows);
  }
}

// In base 10 a carry turns 12 at exponent 1 into 1 at exponent 2 and 2 at exponent 1. A borrow
// turns -3 at exponent 1 into -1 at exponent 2 and +7 at exponent 1, as -30 = -100 + 70. The base
// is taken off once only: 25 leaves 15, which has to be regrouped again.
void RegroupRow(StepFrame& frame, PlaceRows& rows, PlaceRows::Id id, bool borrow) {
  Spend(frame.Budget(), 1);
  // A copy, since its digit and exponent are still needed after the row is deleted.
  const PlaceRow row = rows.At(id);
  const TextView exponent = ExponentText(row);
  const Text& base = frame.Base();
  // A carry goes to the exponent that a tally of e + 1 gives; a borrow writes
  // both exponents from their values.
  const Text upper =
      borrow ? ValueDigit(DecimalText(row.exponent + 1))
             : WithoutPlusSign(frame.Tally(SignedExponent(exponent), u"+", u"+1", false));
  const Text own = borrow ? ValueDigit(DecimalText(row.exponent)) : Text(exponent);
  const Text remainder =
      DecimalText(borrow ? frame.BaseValue() - row.value : row.value - frame.BaseValue());
  const Text lead(1, borrow ? u'-' : u'+');
  const Text other(1, borrow ? u'+' : u'-');
  rows.Delete(id);

  const bool show = frame.ShowPlace();
  if (show) {
    // For the carry of 12 in base A the factor reads +(A)++(+(12)-+(A)), and after the tally
    // +(A)++(2). The tallied rest serves the lines only; the appended row takes the remainder
    // computed above, whether lines are shown or not.
    frame.WriteRowsAndTail(rows, borrow,
                           AtPlace(Joined({lead, u"(", base, u")++(", lead, u"(", row.digit, u")",
                                           other, u"+(", base, u"))"}),
                                   exponent));
    const Text rest = frame.Tally(lead + row.digit, other, u"+" + base, frame.ShowTally());
    frame.WriteRowsAndTail(
        rows, borrow,
        AtPlace(Joined({lead, u"(", base, u")", rest.substr(0, 1), u"+(", rest.substr(1), u")"}),
                exponent));
  }
  const PlaceRows::Id moved = rows.Append(MakeRow(base + u"/" + upper, u"1", lead[0]));
  rows.Append(MakeRow(base + u"/" + own, remainder));
  if (!show) return;

  const Text sigma(1, ExponentSign(exponent));
  const TextView mu = ExponentMagnitude(exponent);
  // The rows are already final here, and only the moved term is written in other words: A times
  // the old power, then A to the power 1 times it, then one power with the sum 1 + e, and last the
  // digit 1 at the tallied exponent.
  frame.WriteRowLine(rows, borrow, PlaceRows::kNone, moved,
                     Joined({u"(+(A)·+(+(A)/", sigma, u"(", mu, u")))"}));
  frame.WriteRowLine(rows, borrow, PlaceRows::kNone, moved,
                     Joined({u"(+(+(A)/+(1))·+(+(A)/", sigma, u"(", mu, u")))"}));
  frame.WriteRowLine(rows, borrow, PlaceRows::kNone, moved,
                     Joined({u"(+(A)/+(+(1)+", sigma, u"(", mu, u")))"}));
  const Text sum = frame.Tally(u"+1", u"+", sigma + Text(mu), frame.ShowTally());
  frame.WriteRowLine(rows, borrow, PlaceRows::kNone, moved,
                     Joined({u"(+(1)·+(+(A)/", sum.substr(0, 1), u"(", sum.substr(1), u")))"}));
}

// Looks at as many exponents as there are rows, from the highest down. The rows must therefore be
// merged and their exponents free of gaps, as a row below that range adds no digit.
StepResult FinishStep(StepFrame& frame, const PlaceRows& rows) {
  Text value = frame.Sign();
  const std::size_t count = rows.Count();
  if (count > 0) {
    const long long highest = HighestExponent(rows);
    std::vector<PlaceRow> sorted;
    bool reordered = false;
    PlaceRows::Id inOrder = rows.First();
    for (std::size_t k = 0; k < count; ++k, inOrder = rows.Next(inOrder)) {
      Spend(frame.Budget(), 1);
      const long long exponent = highest - static_cast<long long>(k);
      const PlaceRows::Id id = rows.FirstAt(exponent);
      if (id != PlaceRows::kNone) {
        value += rows.At(id).digit;
        if (frame.ShowPlace()) {
          PlaceRow row;
          row.place = frame.Base() + u"/" + ValueDigit(DecimalText(exponent));
          row.digit = rows.At(id).digit;
          // Compared as text with the row at the same position in the list, so a row in its right
          // position but with its exponent written differently also calls for the sorted line.
          reordered = reordered || row.place != rows.At(inOrder).place ||
                      row.digit != rows.At(inOrder).digit;
          sorted.push_back(std::move(row));
        }
      }
      // The point follows the digit of exponent 0 only if more positions come: 1, 2 and 5 at the
      // exponents 1, 0 and -1 give 12.5, while 1 and 2 alone give 12.
      if (exponent == 0 && k + 1 < count) value += u'.';
    }
    if (frame.ShowPlace() && (reordered || sorted.size() != count)) frame.WriteListLine(sorted);
  }
  return StepResult{std::move(value), std::move(frame.Lines())};
}

}  // namespace jelk
