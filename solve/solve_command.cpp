#include "solve/solve_command.h"

#include <algorithm>
#include <utility>

#include "checks/check_equation.h"
#include "options/solve_settings.h"
#include "solve/calculation.h"
#include "solve/output_lines.h"
#include "solve/overview.h"
#include "solve/panel_writer.h"
#include "solve/rearrangement.h"
#include "solve/solution_set.h"
#include "solve/working_form.h"
#include "text/work_budget.h"

namespace jelk {
namespace {

// The phases after the checks, on an equation that passed them.
SolveOutcome SolveCheckedEquation(const Text& e, const SolveSettings& settings, WorkBudget& budget,
                                  std::uint64_t workBudget, Utf8BlockSink* sink) {
  const Text workingForm = BuildWorkingForm(e);
  if (const Refusal refusal = FindWorkingFormRefusal(workingForm); refusal != Refusal::kNone) {
    return SolveOutcome::Refused(refusal);
  }
  SolutionSetReader reader(settings, workBudget);
  Rearrangement rearrangement = Rearrange(workingForm, &budget, &reader);
  if (rearrangement.refusal != Refusal::kNone) return SolveOutcome::Refused(rearrangement.refusal);
  const SolutionSet set = reader.Result();
  // The lines go to the panel as they are written; the panel's text is
  // thrown away if the solve ends with a message.
  PanelWriter body(settings.keepOptionalSigns, sink);
  WriteRearrangement(body, rearrangement.lines);
  Calculation calculation =
      Calculate(rearrangement.isolated, settings, &budget,
                set.rootWithoutValue ? &*set.rootWithoutValue : nullptr, &body);
  switch (calculation.kind) {
    case Calculation::Kind::kMessage:
      return SolveOutcome::Refused(calculation.refusal);
    case Calculation::Kind::kStop:
      return SolveOutcome::Refused(calculation.refusal, SolveOutcome::Kind::kStop);
    case Calculation::Kind::kDone:
      break;
  }
  // The calculation shows what was computed; where that value is not the
  // solution, the result lines state the set instead.
  if (set.kind == SolutionSet::Kind::kRefused) {
    return SolveOutcome::Refused(
        set.refusal, set.stopped ? SolveOutcome::Kind::kStop : SolveOutcome::Kind::kMessage);
  }
  const Text resultLine = SolutionSetLine(set, calculation.resultLine);
  // The overview is counted only when it is shown; it needs the counts of the
  // rearrangement and the calculation, the division's counted lines included.
  std::vector<Text> overviewLines;
  if (settings.showOverview) {
    overviewLines =
        OverviewLines(CountOverview(workingForm, rearrangement.count, calculation.count, &budget));
  }
  WriteEnd(body, resultLine, overviewLines);
  PanelWriter head(settings.keepOptionalSigns);
  WriteHead(head, workingForm, resultLine);
  // What the display form read is spent last, once the lines are sure to be
  // shown, so that no other outcome depends on it.
  Spend(&budget, head.CharactersRead() + body.CharactersRead());
  Utf8Blocks bodyText = std::move(body).Finish();
  // With a sink, the body's last lines go to it, after the ones it took; the
  // head stays in the outcome.
  bodyText.Flush();
  SolveOutcome outcome;
  outcome.panel = std::move(head).Finish();
  // The result is as exact as the least exact of what it states: the
  // calculation's value where the set takes it in, and the set's own.
  const bool statesCalculated = set.kind == SolutionSet::Kind::kCalculated ||
                                (set.kind == SolutionSet::Kind::kValues && set.withCalculated);
  outcome.exactness =
      statesCalculated ? LeastExact(calculation.exactness, set.exactness) : set.exactness;
  outcome.panel.AppendBlocks(std::move(bodyText));
  return outcome;
}

}  // namespace

SolveOutcome SolveOutcome::Refused(Refusal refusal, Kind kind) {
  SolveOutcome outcome;
  outcome.kind = kind;
  outcome.refusal = refusal;
  outcome.message = Text(RefusalText(refusal));
  return outcome;
}

std::string SolveOutcome::PanelText() const { return panel.Joined(); }

std::vector<Text> SolveOutcome::Lines() const { return panel.Lines(); }

Text RemoveBlanks(const Text& equation) {
  Text out = equation;
  out.erase(std::remove(out.begin(), out.end(), u' '), out.end());
  return out;
}

SolveOutcome SolveEquation(const Text& equation, const SolveOptions& options,
                           std::uint64_t workBudget, Utf8BlockSink* sink) {
  const Text e = RemoveBlanks(equation);
  if (e.size() > kLongestEquation) return SolveOutcome::Refused(Refusal::kTooLong);
  if (const Refusal refusal = CheckEquation(e); refusal != Refusal::kNone) {
    return SolveOutcome::Refused(refusal);
  }
  WorkBudget budget(workBudget);
  try {
    return SolveCheckedEquation(e, ReadSettings(options), budget, workBudget, sink);
  } catch (const WorkBudgetExceeded&) {
    return SolveOutcome::Refused(Refusal::kTooLong);
  }
}

}  // namespace jelk
