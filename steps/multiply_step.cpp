/*
 * Multiplies two numbers digit by digit: each pair of digits gives one product row, and rows above
 * 9 are split into tens and units and merged by place until none is left. MultiplyStep takes a
 * Multiplication through these stages in order. When lines are shown the opening lines must come
 * first, because the product lines copy their waiting pairs from the terms stored there. The
 * tallies run with or without lines, since their results make the rows.
 */
#include "digits/digit_string.h"
#include "steps/operation_steps.h"
#include "steps/row_moves.h"
#include "steps/tally_step.h"

namespace jelk {
namespace {

// One factor of the factor line: a single digit's row term, or the row terms
// of several digits in brackets; digits shown by their values.
void AppendFactor(Text& out, const std::vector<PlaceRow>& rows, std::size_t from, std::size_t to,
                  bool single) {
  if (!single) out += u"+(";
  for (std::size_t k = from; k < to; ++k) {
    // A copy, because the operand row must keep its digit symbol for the pair terms and the
    // products.
    PlaceRow shown = rows[k];
    shown.digit = DigitValue(shown.digit);
    AppendRowTerm(out, shown, k == from, false);
  }
  if (!single) out += u")";
}

// "+(+(" di ")·+(" dj ")·+(+" Pi ")·+(+" Pj "))": digit times digit times both places.
void AppendPairTerm(Text& out, const PlaceRow& i, const PlaceRow& j) {
  out += Joined({u"+(+(", i.digit, u")·+(", j.digit, u")·+(+"});
  AppendPlaceDisplay(out, i.place);
  out += u")·+(+";
  AppendPlaceDisplay(out, j.place);
  out += u"))";
}

// Holds one multiplication from the operand rows to the finished rows. It refers to the frame
// without owning it, so the frame must outlive it.
class Multiplication {
 public:
  // operands_ is filled before firstCount_ is limited to its size, which relies on the order in
  // which the fields are declared. A row is marked when its value is above 9, whatever the base: 5
  // · 5 makes a marked row of 25.
  Multiplication(StepFrame& frame, std::vector<PlaceRow> operands, std::size_t firstCount)
      : frame_(frame),
        operands_(std::move(operands)),
        firstCount_(std::min(firstCount, operands_.size())),
        rows_(
            {}, [](const PlaceRow& row) { return row.value > 9; }, frame.Budget(),
            frame.RowForm()) {}

  void WriteOpeningLines(bool singleFirst, bool singleSecond);
  void MakeProducts();
  void SplitAndMerge();
  PlaceRows& Rows() { return rows_; }

 private:
  void WritePairTerms();
  void WriteProductLine(std::size_t pair, const FormedText& made, TextView term);
  void SplitRow(PlaceRows::Id id);

  StepFrame& frame_;
  // The digits of the first factor, then those of the second, which begin at firstCount_.
  std::vector<PlaceRow> operands_;
  std::size_t firstCount_;
  PlaceRows rows_;
  // The terms of all pairs joined by "+", written once when the lines are
  // shown: the pairs still waiting at any moment are a tail of this text.
  // Beside the raw text, the same in the form of the product lines.
  Text pairTerms_;
  // Where each pair's term begins in pairTerms_, behind its joining "+".
  std::vector<std::size_t> pairStarts_;
  FormedText pairsInForm_;
  // The starts in pairsInForm_, counted separately because its text can differ in length from the
  // raw one.
  std::vector<std::size_t> pairStartsInForm_;
};

// Each term is counted as it is written, so that a long list of pairs ends on
// the budget before it is complete.
void Multiplication::WritePairTerms() {
  // The loops run in the same order as in MakeProducts, so that a pair has the same number in
  // both: 12 · 34 gives 1·3, 1·4, 2·3, 2·4 as pairs 0 to 3.
  for (std::size_t i = 0; i < firstCount_; ++i) {
    for (std::size_t j = firstCount_; j < operands_.size(); ++j) {
      const std::size_t before = pairTerms_.size();
      // The "+" goes in before the start is noted, so a tail cut at a start opens with a term.
      if (!pairStarts_.empty()) pairTerms_ += u'+';
      pairStarts_.push_back(pairTerms_.size());
      AppendPairTerm(pairTerms_, operands_[i], operands_[j]);
      Spend(frame_.Budget(), pairTerms_.size() - before);
      if (pairStartsInForm_.empty()) {
        pairsInForm_.form = frame_.Form();
      } else {
        pairsInForm_.Add(u"+", u"+");
      }
      pairStartsInForm_.push_back(pairsInForm_.Size());
      AddTerm(pairsInForm_, TextView(pairTerms_).substr(pairStarts_.back()));
    }
  }
}

void Multiplication::WriteOpeningLines(bool singleFirst, bool singleSecond) {
  Text& factors = frame_.OpenLine(operands_.size() * kShortestRowTerm);
  factors += u'(';
  AppendFactor(factors, operands_, 0, firstCount_, singleFirst);
  factors += u"·";
  AppendFactor(factors, operands_, firstCount_, operands_.size(), singleSecond);
  factors += u')';
  frame_.CloseLine();

  WritePairTerms();
  Text& pairs = frame_.OpenLine(pairTerms_.size());
  pairs += u'(';
  pairs += pairTerms_;
  pairs += u')';
  frame_.CloseLine();
}

// S "(" the pairs still waiting after pair, the products made, the new
// product term ")=".
void Multiplication::WriteProductLine(std::size_t pair, const FormedText& made, TextView term) {
  // With 12 · 34 at pair 1 (1·4), the tail from start 2 holds 2·3 and 2·4. At the last pair there
  // is no next start to read.
  const bool waiting = pair + 1 < pairStarts_.size();
  const std::size_t waitingRaw = waiting ? pairTerms_.size() - pairStarts_[pair + 1] : 0;
  FormedText& out = frame_.OpenTermLine(waitingRaw + made.rawLength, frame_.Form());
  out.Add(u"(", u"");
  if (waiting) {
    out.AddPart(pairsInForm_, pairStartsInForm_[pair + 1], waitingRaw);
  }
  // A "+" belongs only between two parts that exist: the first product has none made before it,
  // the last has no pair waiting.
  if (waiting && made.rawLength > 0) out.Add(u"+", u"+");
  out.AddPart(made, 0, made.rawLength);
  if (waiting || made.rawLength > 0) out.Add(u"+", u"+");
  AddTerm(out, term);
  out.Add(u")", u"");
  frame_.CloseTermLine();
}

// When shown, a pair gets three lines: the two places apart, their exponents as an open sum, and
// that sum worked out. The exponent tally runs between the second and third, so its own lines come
// just before its result is used.
void Multiplication::MakeProducts() {
  const bool show = frame_.ShowPlace();
  const Text& base = frame_.Base();
  FormedText made;  // the products made so far as row terms
  made.Clear(frame_.Form());
  std::size_t pair = 0;
  for (std::size_t i = 0; i < firstCount_; ++i) {
    for (std::size_t j = firstCount_; j < operands_.size(); ++j, ++pair) {
      const PlaceRow& left = operands_[i];
      const PlaceRow& right = operands_[j];
      const Text product =
          frame_.Tally(u"+" + left.digit, u"·", u"+" + right.digit, frame_.ShowTally());
      const Text productSign = product.substr(0, 1);
      const Text count = product.substr(1);
      const TextView e1 = ExponentText(left);
      const TextView e2 = ExponentText(right);
      if (show) {
        Text term = Joined({u"+(", productSign, u"(", count, u")·+(+(", base, u")/"});
        AppendExponentDisplay(term, e1);
        term += Joined({u")·+(+(", base, u")/"});
        AppendExponentDisplay(term, e2);
        term += u"))";
        WriteProductLine(pair, made, term);
        term = Joined({u"+(", productSign, u"(", count, u")·+(+(", base, u")/+("});
        AppendExponentDisplay(term, e1);
        term += u'+';
        AppendExponentDisplay(term, e2);
        term += u")))";
        WriteProductLine(pair, made, term);
      }
      const Text sum =
          frame_.Tally(SignedExponent(e1), u"+", SignedExponent(e2), frame_.ShowTally());
      if (show) {
        WriteProductLine(pair, made,
                         Joined({u"+(", productSign, u"(", count, u")·+(+(", base, u")/",
                                 sum.substr(0, 1), u"(", sum.substr(1), u")))"}));
      }
      const PlaceRows::Id id = rows_.Append(MakeRow(base + u"/" + WithoutPlusSign(sum), count));
      // Added only after the pair's own lines, where the product already stands as the new last
      // term and would otherwise appear twice.
      if (show) AppendRowTerm(made, u'+', made.rawLength == 0, false, rows_.At(id).body);
    }
  }
}

// Replaces a marked row by a tens row one place up and a units row at its own place. The lines
// rewrite the row step by step, and it stays in rows_ until the last of them is written.
void Multiplication::SplitRow(PlaceRows::Id id) {
  Spend(frame_.Budget(), 1);
  const PlaceRow row = rows_.At(id);
  const Text& base = frame_.Base();
  // The value's units stay at its place, the rest goes one place up; a value
  // of more than two digits leaves a tens part that is split again.
  const Text tens = DecimalText(row.value / 10);
  // A value of 125 gives tens 12 and units 5; the row of 12 is marked again and gives 1 and 2.
  const Text units = DecimalText(row.value % 10);
  const TextView exponent = ExponentText(row);
  const Text sigma(1, ExponentSign(exponent));
  const TextView mu = ExponentMagnitude(exponent);
  const bool show = frame_.ShowPlace();

  Text unitsTerm;
  if (show) {
    Text place;
    AppendPlaceDisplay(place, row.place);
    const Text one = u"(" + base + u")/+(1)";
    const Text zero = u"(" + base + u")/+(0)";
    frame_.WriteRowsAndTail(rows_, false,
                            Joined({u"+(+(+(+(", tens, u")·+(+", one, u"))+", u"+(+(", units,
                                    u")·+(+", zero, u")))·+(+", place, u"))"}),
                            id);
    frame_.WriteRowsAndTail(rows_, false,
                            Joined({u"+(+(", tens, u")·+(+", one, u")·+(+", place, u"))+", u"+(+(",
                                    units, u")·+(+", zero, u")·+(+", place, u"))"}),
                            id);
    unitsTerm = Joined(
        {u"+(+(", units, u")·+(+(", base, u")/+(0))·+(+(", base, u")/", sigma, u"(", mu, u")))"});
    frame_.WriteRowsAndTail(rows_, false,
                            Joined({unitsTerm, u"+", u"+(+(", tens, u")·+(+(", base, u")/+(+(1)+",
                                    sigma, u"(", mu, u"))))"}),
                            id);
  }
  const Text signedExponent = sigma + Text(mu);
  // A row at exponent 1 sends its tens to 1 + 1 = 2. The tally stands between the line with the
  // open sum and the line with its result.
  const Text upper =
      frame_.Tally(u"+1", u"+", signedExponent, frame_.ShowTally(), TallyCount::kDecimal);
  const Text tensTerm = Joined(
      {u"+(+(", tens, u")·+(+(", base, u")/", upper.substr(0, 1), u"(", upper.substr(1), u")))"});
  if (show) {
    frame_.WriteRowsAndTail(rows_, false, Joined({unitsTerm, u"+", tensTerm}), id);
    frame_.WriteRowsAndTail(rows_, false,
                            Joined({tensTerm, u"+", u"+(+(", units, u")·+(+(", base, u")/+(+(0)+",
                                    sigma, u"(", mu, u"))))"}),
                            id);
  }
  // Adding 0 keeps the exponent's value, but the sum is still tallied, and the units row takes its
  // place from the result.
  const Text own =
      frame_.Tally(u"+0", u"+", signedExponent, frame_.ShowTally(), TallyCount::kDecimal);
  if (show) {
    frame_.WriteRowsAndTail(rows_, false,
                            Joined({tensTerm, u"+", u"+(+(", units, u")·+(+(", base, u")/",
                                    own.substr(0, 1), u"(", own.substr(1), u")))"}),
                            id);
  }
  rows_.Delete(id);
  rows_.Append(MakeRow(base + u"/" + WithoutPlusSign(upper), tens));
  // Units of 0 get a row too: 20 leaves a 0 that holds its place.
  rows_.Append(MakeRow(base + u"/" + WithoutPlusSign(own), units));
}

// In 12 · 34 the 4 and 6 at exponent 1 merge into 10, which splits into 1 at exponent 2 and 0 at
// exponent 1; the 1 merges with the 3, giving 4, 0, 8. The loop ends because a split lowers the
// total of the row values (25 becomes 2 + 5) while a merge keeps it.
void Multiplication::SplitAndMerge() {
  for (;;) {
    for (PlaceRows::Id id = rows_.FirstMarked(); id != PlaceRows::kNone; id = rows_.FirstMarked()) {
      SplitRow(id);
    }
    // Merging rows is an addition, so "+" is passed although the step itself is a product.
    MergeRows(frame_, rows_, false, u"+", TallyCount::kDecimal);
    // Checked after the merge, since a merge of single digits can make a value above 9 again.
    if (rows_.FirstMarked() == PlaceRows::kNone) return;
  }
}

}  // namespace

StepResult MultiplyStep(StepTask task) {
  StepFrame frame(task);
  const std::size_t firstCount = OperandDigitCount(task.first);
  Multiplication multiplication(frame, std::move(task.rows), firstCount);
  if (frame.ShowPlace()) {
    // Only the rows were moved out of the task, so its operand texts can still be read. A factor
    // of one digit is written without brackets.
    multiplication.WriteOpeningLines(firstCount == 1, OperandDigitCount(task.second) == 1);
  }
  multiplication.MakeProducts();
  multiplication.SplitAndMerge();
  return FinishStep(frame, multiplication.Rows());
}

}  // namespace jelk
