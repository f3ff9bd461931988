#include "division/expression_evaluation.h"

#include <utility>
#include <vector>

#include "digits/digit_string.h"
#include "digits/signs.h"
#include "division/result_forming.h"
#include "steps/direct_value.h"
#include "steps/group_evaluation.h"
#include "text/notation.h"
#include "text/unit_scan.h"

namespace jelk {
namespace {

// A signed number of a small equation, as digits: the values of a chain side
// (below) stay so from one group to the next.
struct ChainNumber {
  char16_t sign = u'+';
  DecimalMagnitude magnitude;
};

// Appends the number in brackets, +(12.50), as its text is written.
void AppendBracketedNumber(Text& out, const ChainNumber& number) {
  const DecimalMagnitude& m = number.magnitude;
  out += number.sign;
  out += u'(';
  AppendNatural(out, m.digits, m.whole + m.fraction, m.fraction);
  out += u')';
}

// The evaluation's part of the evaluation loop: its lines are built only when
// they are shown and counted either way, only sums, differences and products
// are run, and every value keeps the given places, the last filled up to them.
// One line is held back, so that the last can lose its "=".
class Evaluator : public GroupWork {
 public:
  Evaluator(const Text& base, long long places, bool showPlace, bool showTally, bool write,
            WorkBudget* budget, LineSink& out)
      : base_(base),
        places_(places),
        show_(write && showPlace),
        showTally_(write && showTally),
        write_(write),
        budget_(budget),
        out_(out) {}

  // Room for lines of the given length, kept by the storage that the side
  // being written and the line held back swap.
  void MakeRoom(std::size_t length) {
    side_.reserve(length);
    held_.reserve(length);
  }
  void Write(Text line) override { Put(line); }
  void WriteSide(const Text& side) override {
    WriteWithEquals(side);
    ++count_;
  }
  // Writes text and "=", a line that is not counted.
  void WriteWithEquals(TextView text) {
    side_.assign(text);
    side_ += u'=';
    PutSide();
  }
  void WriteHeading(char16_t /*operation*/) override {
    if (show_) Write(Text());
  }
  bool ShowsWork(char16_t /*operation*/) const override { return show_; }
  // before, the value in brackets and after, written as WriteSide writes a
  // side.
  void WriteSideOf(TextView before, const ChainNumber& value, TextView after) {
    side_.assign(before);
    AppendBracketedNumber(side_, value);
    side_ += after;
    side_ += u'=';
    PutSide();
    ++count_;
  }
  // The side last written again with the unit at `at` removed and the one
  // that comes after it made `sign`.
  void WriteMerged(std::size_t at, char16_t sign) {
    if (write_) side_.assign(held_);  // else the side still holds it
    side_.erase(at, 1);
    side_[at] = sign;
    PutSide();
    ++count_;
  }
  // Whether first OP second can be worked out on digits by Work: a step that
  // writes no line gives its value directly in base ten.
  bool WorksOnDigits() const { return !show_ && !showTally_ && base_ == u"A"; }
  // first OP second as the evaluation loop works it out then: the operands
  // signed "+", the larger magnitude first in a difference of two signs, the
  // value formed to the places as the last value is.
  ChainNumber Work(ChainNumber a, char16_t op, ChainNumber b) const {
    ChainNumber value;
    char16_t operation = op;
    if (op == u'·') {
      value.sign = SignProduct(a.sign, b.sign);
    } else {
      // Subtracting b is adding b with the other sign.
      if (op == u'-') b.sign = OtherSign(b.sign);
      operation = a.sign == b.sign ? u'+' : u'-';
      if (operation == u'-' && CompareValues(a.magnitude, b.magnitude) < 0) std::swap(a, b);
      value.sign = a.sign;
    }
    // The order above makes every difference one of a larger and a smaller.
    DirectMagnitude(std::move(a.magnitude), operation, std::move(b.magnitude), budget_,
                    value.magnitude);
    KeepPlaces(value.magnitude, static_cast<std::size_t>(places_));
    return value;
  }
  bool Run(const GroupOperation& operation, Text& value) override {
    if (!IsOneOf(operation.Operation(), u"+-·")) {
      // The division never builds another operation; its first operand then
      // stands unchanged.
      value = operation.first;
      return true;
    }
    // A step that writes no line gives its value at once, as it would itself.
    const NormalisedOperation& n = operation.normalised;
    if (DirectStepValue(n.first, operation.Operation(), n.second, n.sign, show_, showTally_, base_,
                        budget_, value)) {
      return true;
    }
    StepResult step = RunOperationStep(n, base_, show_, showTally_, budget_);
    value = std::move(step.value);
    for (const Text& line : step.lines) Hold(line);  // spent by the step
    return true;
  }
  bool Form(const Text& value, bool last, Text& formed) override {
    formed = last ? FormFinalResult(value, places_, false) : FormIntermediateResult(value, places_);
    return true;
  }
  Text ValueLine(const Text& formed) const override { return formed; }

  // The last line written shows the expression side without its "=".
  void Finish() {
    if (!holding_) return;
    if (!held_.empty() && held_.back() == u'=') held_.pop_back();
    out_.Write(held_);
    holding_ = false;
  }
  long long count() const { return count_; }

 private:
  void Put(TextView line) {
    Spend(budget_, 1 + line.size());
    Hold(line);
  }
  // Writes the line held back and holds this one instead.
  void Hold(TextView line) {
    if (!write_) return;
    WriteHeld();
    held_.assign(line);
  }
  // Puts the side being written, held without a copy: the side's storage
  // takes the line held before.
  void PutSide() {
    Spend(budget_, 1 + side_.size());
    if (!write_) return;
    WriteHeld();
    held_.swap(side_);
  }
  // Writes the line held back, if any, to make room for the next.
  void WriteHeld() {
    if (holding_) out_.Write(held_);
    holding_ = true;
  }

  const Text& base_;
  long long places_;
  bool show_;
  bool showTally_;
  bool write_;
  WorkBudget* budget_;
  LineSink& out_;
  Text held_;
  bool holding_ = false;
  Text side_;  // the side being written, its storage reused
  long long count_ = 0;
};

// One group of a chain side: where its "(" and ")" stand, its operation and
// its two children, each a signed number or, for the one that holds the group
// inside, none.
struct ChainLink {
  enum class Inner { kNone, kFirst, kSecond };
  std::size_t open = 0;
  std::size_t close = 0;
  char16_t operation = u'+';
  Inner inner = Inner::kNone;
  ChainNumber first;
  ChainNumber second;
};

std::size_t ReadChainGroup(TextView side, std::size_t open, std::vector<ChainLink>& links);

// Reads the signed child at `at`, a sign and "(" with a plain decimal number
// or a group and ")": a number into number, or a group with its links
// appended (isGroup). Gives the position after it, or npos when it does not
// read so.
std::size_t ReadChainChild(TextView side, std::size_t at, ChainNumber& number, bool& isGroup,
                           std::vector<ChainLink>& links) {
  if (at + 1 >= side.size() || !IsSign(side[at]) || side[at + 1] != u'(') return Text::npos;
  const std::size_t body = at + 2;
  const std::size_t end = EndOfDigits(side, body);
  isGroup = end == body;
  if (isGroup) return ReadChainGroup(side, at + 1, links);
  if (end == side.size() || side[end] != u')' ||
      !ReadDecimalDigits(side.substr(body, end - body), number.magnitude)) {
    return Text::npos;
  }
  number.sign = side[at];
  return end + 1;
}

// Reads the group whose "(" stands at open: two children joined by "+", "-"
// or "·", at most one of them a group, whose links come first.
std::size_t ReadChainGroup(TextView side, std::size_t open, std::vector<ChainLink>& links) {
  ChainLink link;
  link.open = open;
  bool firstIsGroup = false;
  bool secondIsGroup = false;
  std::size_t at = ReadChainChild(side, open + 1, link.first, firstIsGroup, links);
  if (at >= side.size() || !IsOneOf(side[at], u"+-·")) return Text::npos;
  link.operation = side[at];
  at = ReadChainChild(side, at + 1, link.second, secondIsGroup, links);
  if (at >= side.size() || side[at] != u')' || (firstIsGroup && secondIsGroup)) return Text::npos;
  link.inner = firstIsGroup    ? ChainLink::Inner::kFirst
               : secondIsGroup ? ChainLink::Inner::kSecond
                               : ChainLink::Inner::kNone;
  link.close = at;
  links.push_back(std::move(link));
  return at + 1;
}

// The small equations of a division have sides of nested groups, each of two
// children of which one at most is a group. The evaluation loop takes their
// groups from the innermost out, and every line it writes is the side as
// written with one group replaced by its value: such a side is read once, its
// values kept as digits from one group to the next, and each line put
// together from its pieces. False, with nothing done, for a side of another
// shape or with a number that is not a plain decimal one; side becomes its
// value.
bool EvaluateChain(Text& side, Evaluator& evaluator) {
  std::vector<ChainLink> links;
  links.reserve(4);       // a division's sides have up to four groups
  ChainNumber outermost;  // never a number: the side is a group
  bool isGroup = false;
  if (ReadChainChild(side, 0, outermost, isGroup, links) != side.size() || !isGroup) return false;
  const TextView written(side);
  ChainNumber inner;  // the value of the group inside
  Text last;          // the side after the outermost group
  for (ChainLink& link : links) {
    if (link.inner == ChainLink::Inner::kFirst) link.first = std::move(inner);
    if (link.inner == ChainLink::Inner::kSecond) link.second = std::move(inner);
    inner = evaluator.Work(std::move(link.first), link.operation, std::move(link.second));
    TextView before = written.substr(0, link.open);
    const TextView after = written.substr(link.close + 1);
    evaluator.WriteSideOf(before, inner, after);
    // The sign before the group and the value's own merge into one.
    if (!before.empty() && IsSign(before.back())) {
      inner.sign = SignProduct(before.back(), inner.sign);
      before.remove_suffix(1);
      evaluator.WriteMerged(before.size(), inner.sign);
    }
    if (&link == &links.back()) {
      last.assign(before);
      AppendBracketedNumber(last, inner);
      last += after;
    }
  }
  side = std::move(last);
  return true;
}

}  // namespace

Evaluation EvaluateExpression(const Text& equation, const Text& base, long long places,
                              bool showPlaceCalculation, bool showTallyCalculation, bool writeLines,
                              WorkBudget* budget, LineSink* sink) {
  if (places < 0) places = 0;
  const std::size_t equals = equation.find(u'=');
  const TextView unknown = TextView(equation).substr(0, equals);
  Text r = equals == Text::npos ? Text() : equation.substr(equals + 1);
  LineList lines;
  Evaluator evaluator(base, places, showPlaceCalculation, showTallyCalculation, writeLines, budget,
                      sink != nullptr ? *sink : lines);
  // A line is the side with a group replaced by a value of `places` places
  // and, mostly, a few digits before the point.
  if (writeLines) evaluator.MakeRoom(r.size() + static_cast<std::size_t>(places) + 16);
  evaluator.WriteWithEquals(unknown);
  evaluator.WriteWithEquals(r);
  if (!evaluator.WorksOnDigits() || !EvaluateChain(r, evaluator)) EvaluateGroups(r, evaluator);
  evaluator.Finish();
  return Evaluation{std::move(r), std::move(lines.lines), evaluator.count()};
}

}  // namespace jelk
