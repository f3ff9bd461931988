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

  void Write(Text line) override { Put(line); }
  void WriteSide(const Text& side) override {
    side_.assign(side);
    side_ += u'=';
    PutSide();
    ++count_;
  }
  void WriteHeading(char16_t /*operation*/) override {
    if (show_) Write(Text());
  }
  bool ShowsWork(char16_t /*operation*/) const override { return show_; }
  // Whether an operation's step writes no line.
  bool StepsQuiet() const { return !show_ && !showTally_; }
  // before, the value (a sign and digits) in brackets and after, written as
  // WriteSide writes a side.
  void WriteSideOf(TextView before, TextView value, TextView after) {
    side_.assign(before);
    AppendBracketed(side_, value);
    side_ += after;
    side_ += u'=';
    PutSide();
    ++count_;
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
// inside, empty.
struct ChainLink {
  std::size_t open = 0;
  std::size_t close = 0;
  char16_t operation = u'+';
  Text first;
  Text second;
};

std::size_t ReadChainGroup(TextView side, std::size_t open, std::vector<ChainLink>& links);

// Reads the signed child at `at`, a sign and "(" with digits or a group and
// ")": a number into number, a group with its links appended. Gives the
// position after it, or npos when it does not read so.
std::size_t ReadChainChild(TextView side, std::size_t at, Text& number,
                           std::vector<ChainLink>& links) {
  number.clear();
  if (at + 1 >= side.size() || !IsSign(side[at]) || side[at + 1] != u'(') return Text::npos;
  const std::size_t body = at + 2;
  const std::size_t end = EndOfDigits(side, body);
  if (end == body) return ReadChainGroup(side, at + 1, links);
  if (end == side.size() || side[end] != u')') return Text::npos;
  number.push_back(side[at]);
  number.append(side.substr(body, end - body));
  return end + 1;
}

// Reads the group whose "(" stands at open: two children joined by "+", "-"
// or "·", at most one of them a group, whose links come first.
std::size_t ReadChainGroup(TextView side, std::size_t open, std::vector<ChainLink>& links) {
  ChainLink link;
  link.open = open;
  std::size_t at = ReadChainChild(side, open + 1, link.first, links);
  if (at >= side.size() || !IsOneOf(side[at], u"+-·")) return Text::npos;
  link.operation = side[at];
  const std::size_t inner = links.size();
  at = ReadChainChild(side, at + 1, link.second, links);
  if (at >= side.size() || side[at] != u')') return Text::npos;
  if (link.first.empty() && (link.second.empty() || links.size() > inner)) return Text::npos;
  link.close = at;
  links.push_back(std::move(link));
  return at + 1;
}

// The small equations of a division have sides of nested groups, each of two
// children of which one at most is a group. The evaluation loop takes their
// groups from the innermost out, and every line it writes is the side as
// written with one group replaced by its value: such a side is read once,
// and each line put together from its pieces. False, with nothing done, for
// a side of another shape; side becomes its value.
bool EvaluateChain(Text& side, Evaluator& evaluator) {
  std::vector<ChainLink> links;
  Text number;
  if (ReadChainChild(side, 0, number, links) != side.size() || links.empty()) return false;
  const TextView written(side);
  Text inner;  // the value of the group inside, as a signed number
  Text last;   // the side after the outermost group
  for (ChainLink& link : links) {
    if (link.first.empty()) {
      link.first.swap(inner);
    } else if (link.second.empty()) {
      link.second.swap(inner);
    }
    GroupOperation operation;
    operation.normalised = Normalise(link.first, Text(1, link.operation), link.second);
    operation.first = std::move(link.first);
    operation.second = std::move(link.second);
    operation.written = link.operation;
    operation.last = true;
    Text value;
    evaluator.Run(operation, value);
    evaluator.Form(value, true, inner);
    TextView before = written.substr(0, link.open);
    const TextView after = written.substr(link.close + 1);
    evaluator.WriteSideOf(before, inner, after);
    // The sign before the group and the value's own merge into one.
    if (!before.empty() && IsSign(before.back()) && StartsWithSign(inner)) {
      inner[0] = SignProduct(before.back(), inner[0]);
      before.remove_suffix(1);
      evaluator.WriteSideOf(before, inner, after);
    }
    if (&link == &links.back()) {
      last.assign(before);
      AppendBracketed(last, inner);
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
  const Text unknown = equation.substr(0, equals);
  Text r = equals == Text::npos ? Text() : equation.substr(equals + 1);
  LineList lines;
  Evaluator evaluator(base, places, showPlaceCalculation, showTallyCalculation, writeLines, budget,
                      sink != nullptr ? *sink : lines);
  evaluator.Write(unknown + u"=");
  evaluator.Write(r + u"=");
  if (!evaluator.StepsQuiet() || !EvaluateChain(r, evaluator)) EvaluateGroups(r, evaluator);
  evaluator.Finish();
  return Evaluation{r, std::move(lines.lines), evaluator.count()};
}

}  // namespace jelk
