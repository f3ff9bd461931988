#include "division/expression_evaluation.h"

#include <iterator>
#include <utility>

#include "division/result_forming.h"
#include "steps/group_evaluation.h"

namespace jelk {
namespace {

// The evaluation's part of the evaluation loop: its lines are built only when
// they are shown and counted either way, only sums, differences and products
// are run, and every value keeps the given places, the last filled up to them.
class Evaluator : public GroupWork {
 public:
  Evaluator(const Text& base, long long places, bool showPlace, bool showTally, bool write,
            WorkBudget* budget)
      : base_(base),
        places_(places),
        show_(write && showPlace),
        showTally_(write && showTally),
        write_(write),
        budget_(budget) {}

  void Write(Text line) override {
    Spend(budget_, 1 + line.size());
    if (write_) lines_.push_back(std::move(line));
  }
  void WriteSide(const Text& side) override {
    Write(side + u"=");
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
    if (write_) {
      lines_.insert(lines_.end(), std::make_move_iterator(step.lines.begin()),
                    std::make_move_iterator(step.lines.end()));
    }
    return true;
  }
  bool Form(const Text& value, bool last, Text& formed) override {
    formed = last ? FormFinalResult(value, places_, false) : FormIntermediateResult(value, places_);
    return true;
  }
  Text ValueLine(const Text& formed) const override { return formed; }

  // The last line written shows the expression side without its "=".
  std::vector<Text> TakeLines() {
    if (!lines_.empty() && !lines_.back().empty() && lines_.back().back() == u'=') {
      lines_.back().pop_back();
    }
    return std::move(lines_);
  }
  long long count() const { return count_; }

 private:
  const Text& base_;
  long long places_;
  bool show_;
  bool showTally_;
  bool write_;
  WorkBudget* budget_;
  std::vector<Text> lines_;
  long long count_ = 0;
};

}  // namespace

Evaluation EvaluateExpression(const Text& equation, const Text& base, long long places,
                              bool showPlaceCalculation, bool showTallyCalculation, bool writeLines,
                              WorkBudget* budget) {
  if (places < 0) places = 0;
  const std::size_t equals = equation.find(u'=');
  const Text unknown = equation.substr(0, equals);
  Text r = equals == Text::npos ? Text() : equation.substr(equals + 1);
  Evaluator evaluator(base, places, showPlaceCalculation, showTallyCalculation, writeLines, budget);
  evaluator.Write(unknown + u"=");
  evaluator.Write(r + u"=");
  EvaluateGroups(r, evaluator);
  return Evaluation{r, evaluator.TakeLines(), evaluator.count()};
}

}  // namespace jelk
