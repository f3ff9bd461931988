#include "division/expression_evaluation.h"

#include <utility>

#include "division/result_forming.h"
#include "steps/group_evaluation.h"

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
    Put(side_);
    ++count_;
  }
  void WriteHeading(char16_t /*operation*/) override {
    if (show_) Write(Text());
  }
  bool ShowsWork(char16_t /*operation*/) const override { return show_; }
  bool Run(const GroupOperation& operation, Text& value) override {
    if (!IsOneOf(operation.Operation(), u"+-·")) {
      // The division never builds another operation; its first operand then
      // stands unchanged.
      value = operation.first;
      return true;
    }
    StepResult step = RunOperationStep(operation.normalised, base_, show_, showTally_, budget_);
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
    if (holding_) out_.Write(held_);
    held_.assign(line);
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
  EvaluateGroups(r, evaluator);
  evaluator.Finish();
  return Evaluation{r, std::move(lines.lines), evaluator.count()};
}

}  // namespace jelk
