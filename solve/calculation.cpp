#include "solve/calculation.h"

#include <string>
#include <string_view>
#include <utility>

#include "digits/digit_string.h"
#include "digits/error_bound.h"
#include "division/division_step.h"
#include "division/result_forming.h"
#include "solve/power_value.h"
#include "steps/group_evaluation.h"
#include "text/notation.h"

namespace jelk {
namespace {

const char16_t* Heading(char16_t operation) {
  switch (operation) {
    case u'+':
      return u"Tillegging:";
    case u'-':
      return u"Fratrekking:";
    case u'·':
      return u"Ganging:";
    case u'/':
      return u"Opphøying:";
    case u'\\':
      return u"Nedhøying:";
    default:
      return nullptr;
  }
}

// The exactness of a value shown as `shown` with `places` fractional digits.
Exactness ClassifyFound(const Text& value, const FoundError& found, const Text& shown,
                        long long places) {
  Exactness exactness = ClassifyResult(value, found.error, shown, places);
  // Only where powers and roots alone made the value inexact do more places
  // compute no more digits.
  exactness.limitedByPowers =
      exactness.kind == Exactness::Kind::kDigitsNotComputed && found.byPower && !found.byPlaces;
  return exactness;
}

// The calculation's part of the evaluation loop: its headings and lines, the
// division, powers and roots besides the written steps, and results formed
// by the options, each option read where it is first used.
class Calculator : public GroupWork {
 public:
  Calculator(const SolveSettings& settings, WorkBudget* budget, bool writes,
             const RootWithoutValue* rootWithoutValue, LineSink* sink)
      : settings_(settings),
        budget_(budget),
        writes_(writes),
        rootWithoutValue_(rootWithoutValue),
        showPlaces_(settings.showPlaceCalculation),
        showTallies_(settings.showTallyCalculation),
        showApproximation_(settings.showApproximation),
        out_(sink != nullptr ? *sink : collected_),
        stepLines_(*this),
        trailLines_(*this) {}

  Calculation Evaluate(const Text& lastLine);
  SideValue Value(Text side, const std::vector<FoundError>& numberErrors);

  void Write(Text line) override { Put(line); }
  // The line is built at its exact size: side + u"=" would double the
  // capacity of a copy of the number side, and these lines are held to the end.
  void WriteSide(const Text& side) override {
    ++result_.count;
    if (!writes_) return;
    Text line;
    line.reserve(side.size() + 1);
    line.append(side).push_back(u'=');
    Write(std::move(line));
  }
  void WriteHeading(char16_t operation) override {
    if ((showPlaces_ || showTallies_) && Heading(operation) != nullptr) {
      Write(Text());
      Write(Heading(operation));
    }
    if (showApproximation_ && operation == u':') {
      Write(Text());
      Write(u"Deling:");
    }
  }
  bool ShowsWork(char16_t operation) const override {
    return operation == u':' ? showApproximation_ : showPlaces_;
  }
  bool Run(const GroupOperation& operation, Text& value) override;
  bool Form(const Text& value, bool last, Text& formed) override;
  Text ValueLine(const Text& formed) const override { return Bracketed(formed); }
  std::size_t ResultTag() override;

 private:
  bool Divide(const GroupOperation& operation, Text& value);
  void FollowError(const GroupOperation& operation, const Text& value);
  void FollowForming(const Text& value, bool last, const Text& formed, long long places);
  const ValueError& ErrorOf(std::size_t tag) const {
    static const ValueError kExact;
    return tag == 0 ? kExact : errors_[tag - 1];
  }
  FoundError Found(const ValueError& error) const {
    return FoundError{error, approximatedPower_, approximatedByPlaces_};
  }
  std::vector<std::size_t> TagFound(const std::vector<FoundError>& numberErrors);
  bool HasNoValue(const NormalisedOperation& root) const;

  // A line is spent and then held back until the next one comes: the last
  // line loses its "=" when the calculation ends.
  void Put(TextView line) {
    if (!writes_) return;
    Spend(budget_, line.size() + 1);
    Release();
    held_.assign(line);
    holding_ = true;
  }
  // The lines of a step and of a division's trail are never the last: the
  // operation's value line follows them. They are written at once, after the
  // line held back.
  void PutStepLine(TextView line) {
    if (!writes_) return;
    Spend(budget_, line.size() + 1);
    Pass(line);
  }
  void PutShown(std::string_view shown, std::size_t rawLength) {
    if (!writes_) return;
    Spend(budget_, rawLength + 1);
    Release();
    out_.WriteShown(shown, rawLength);
  }
  void Pass(TextView line) {
    Release();
    out_.Write(line);
  }
  // Writes the line held back, if any.
  void Release() {
    if (holding_) out_.Write(held_);
    holding_ = false;
  }
  // The steps write their lines into the calculation as they go.
  class StepLines final : public LineSink {
   public:
    explicit StepLines(Calculator& calculator) : calculator_(calculator) {}
    void Write(TextView line) override { calculator_.PutStepLine(line); }
    bool TakesShown() const override {
      return calculator_.writes_ && calculator_.out_.TakesShown();
    }
    void WriteShown(std::string_view shown, std::size_t rawLength) override {
      calculator_.PutShown(shown, rawLength);
    }

   private:
    Calculator& calculator_;
  };
  // The division's trail goes into the calculation as it is written; what
  // its lines cost is spent once the division has given its value, so that
  // a division that stops or is refused is so at the same point as before.
  class TrailLines final : public LineSink {
   public:
    explicit TrailLines(Calculator& calculator) : calculator_(calculator) {}
    void Write(TextView line) override {
      deferred_ += line.size() + 1;
      calculator_.Pass(line);
    }
    std::uint64_t TakeDeferred() { return std::exchange(deferred_, 0); }

   private:
    Calculator& calculator_;
    std::uint64_t deferred_ = 0;
  };

  bool Refuse(Calculation::Kind kind, Refusal refusal) {
    result_.kind = kind;
    result_.refusal = refusal;
    return false;
  }
  // An option is met where it is first used; one whose text did not read
  // ends the calculation with its refusal.
  bool Meet(Refusal refusal) {
    return refusal == Refusal::kNone || Refuse(Calculation::Kind::kMessage, refusal);
  }
  bool Read(const OptionValue& option, long long& number) {
    if (!Meet(option.refusal)) return false;
    number = option.number;
    return true;
  }

  const SolveSettings& settings_;
  WorkBudget* budget_;
  const bool writes_;
  const RootWithoutValue* rootWithoutValue_;
  const bool showPlaces_;
  const bool showTallies_;
  const bool showApproximation_;
  LineList collected_;  // the lines, when no sink is given
  LineSink& out_;
  StepLines stepLines_;
  TrailLines trailLines_;
  bool holding_ = false;  // whether held_ is a line held back
  Text held_;
  Calculation result_;
  // How exact the values are: an error per tagged value, that of the value
  // being formed and of the last one formed, and what made the values
  // inexact: a power or root, or a quotient approximated or a result cut.
  std::vector<ValueError> errors_;
  ValueError valueError_;
  ValueError formedError_;
  ValueError lastFormedError_;
  bool formedAny_ = false;
  bool approximatedPower_ = false;
  bool approximatedByPlaces_ = false;
  bool noResultFromInexact_ = false;
};

Calculation Calculator::Evaluate(const Text& lastLine) {
  const std::size_t equals = lastLine.find(u'=');
  if (equals == Text::npos) {
    Refuse(Calculation::Kind::kMessage, Refusal::kUnreadableSide);
    return std::move(result_);
  }
  const Text xSide = lastLine.substr(0, equals);
  Text n = lastLine.substr(equals + 1);
  Write(xSide + u"=");
  Write(n + u"=");

  if (EvaluateGroups(n, *this) == GroupEnd::kUnreadable) {
    Refuse(Calculation::Kind::kMessage, Refusal::kUnreadableSide);
  }
  if (result_.kind != Calculation::Kind::kDone) {
    result_.count = 0;
    return std::move(result_);
  }
  // The last line is the value of x, which the calculation writes itself
  // (raw); it loses its "=".
  held_.pop_back();
  if (held_ == kNoResult && noResultFromInexact_) {
    result_.exactness.kind = Exactness::Kind::kApproximate;
  }
  result_.resultLine = xSide + u"=" + held_;
  out_.Write(held_);
  result_.lines = std::move(collected_.lines);
  return std::move(result_);
}

// The number groups that were found inexact get a tag each; what made them
// so counts as it would where they were found.
std::vector<std::size_t> Calculator::TagFound(const std::vector<FoundError>& numberErrors) {
  std::vector<std::size_t> tags(numberErrors.size(), 0);
  for (std::size_t k = 0; k < numberErrors.size(); ++k) {
    const FoundError& found = numberErrors[k];
    if (found.IsExact()) continue;
    errors_.push_back(found.error);
    tags[k] = errors_.size();
    approximatedPower_ = approximatedPower_ || found.byPower;
    approximatedByPlaces_ = approximatedByPlaces_ || found.byPlaces;
  }
  return tags;
}

SideValue Calculator::Value(Text side, const std::vector<FoundError>& numberErrors) {
  if (EvaluateGroups(side, *this, TagFound(numberErrors)) == GroupEnd::kUnreadable) {
    Refuse(Calculation::Kind::kMessage, Refusal::kUnreadableSide);
  }
  SideValue value{result_.kind, Text(), result_.refusal, {}, {}};
  if (value.kind != Calculation::Kind::kDone) return value;
  if (side == kNoResult) {
    value.value = side;
    if (noResultFromInexact_) value.found.error = ValueError{ErrorBound::Unbounded(), false};
    return value;
  }
  // A number group: its sign, "(", its digits and ")".
  value.value = side.substr(0, 1) + side.substr(2, side.size() - 3);
  if (formedAny_) {
    value.found = Found(lastFormedError_);
    value.exactness = result_.exactness;
    return value;
  }
  // A side that was one number group from the start keeps its error, and is
  // as exact as a result as that error shows it, formed as it stands.
  if (numberErrors.empty() || numberErrors.front().IsExact()) return value;
  value.found = numberErrors.front();
  const OptionValue& places = settings_.finalPlaces;
  if (places.Reads()) {
    value.exactness = ClassifyFound(
        value.value, value.found, FormFinalResult(value.value, places.number, settings_.roundFinal),
        places.number);
  }
  return value;
}

bool Calculator::HasNoValue(const NormalisedOperation& root) const {
  return rootWithoutValue_ != nullptr &&
         ReadFloatingValue(root.first) == ReadFloatingValue(rootWithoutValue_->radicand) &&
         ReadFloatingValue(root.second) == ReadFloatingValue(rootWithoutValue_->index);
}

bool Calculator::Run(const GroupOperation& operation, Text& value) {
  const NormalisedOperation& n = operation.normalised;
  const char16_t op = operation.Operation();
  if (op == u'/' || op == u'\\') {
    if (op == u'\\' && ReadFloatingValue(n.first) < 0) {
      if (HasNoValue(n)) {
        value = kNoResult;
        return true;
      }
      return Refuse(Calculation::Kind::kMessage, Refusal::kNegativeRoot);
    }
    value = EvaluatePower(n.first, op, n.second);
    FollowError(operation, value);
    return true;
  }
  // Read only where a step uses them, as the places are.
  if (!Meet(settings_.intermediateBase) || !Meet(settings_.finalBase)) return false;
  if (op == u':') return Divide(operation, value);
  value =
      RunOperationStep(n, Text(kBaseSymbol), showPlaces_, showTallies_, budget_, &stepLines_).value;
  FollowError(operation, value);
  return true;
}

// The error of a value of +, −, · or a power or root from its operands'.
// Operands that are exact, as typed numbers are, cost nothing here.
void Calculator::FollowError(const GroupOperation& operation, const Text& value) {
  const ValueError& first = ErrorOf(operation.firstTag);
  const ValueError& second = ErrorOf(operation.secondTag);
  const char16_t op = operation.Operation();
  if (value == kNoResult) {
    noResultFromInexact_ = !first.IsExact() || !second.IsExact();
    return;
  }
  switch (op) {
    case u'+':
    case u'-':
      valueError_ = SumError(operation.normalised, operation.first, first, second);
      break;
    case u'·':
      valueError_ = ProductError(operation.first, operation.second, first, second);
      break;
    default: {
      const ErrorBound bound =
          PowerError(operation.normalised.first, op, operation.normalised.second, value,
                     first.bound, second.bound);
      valueError_ = ValueError{bound, bound.IsZero()};
      approximatedPower_ = approximatedPower_ || !bound.IsZero();
      break;
    }
  }
}

bool Calculator::Divide(const GroupOperation& operation, Text& value) {
  const NormalisedOperation& n = operation.normalised;
  QuotientOutcome quotient =
      DivideMagnitudes(n.first, n.second, n.operation, n.sign, settings_, result_.count, budget_,
                       showApproximation_ && writes_ ? &trailLines_ : nullptr);
  switch (quotient.kind) {
    case QuotientOutcome::Kind::kRefused:
      return Refuse(Calculation::Kind::kMessage, quotient.refusal);
    case QuotientOutcome::Kind::kStopped:
      return Refuse(Calculation::Kind::kStop, quotient.refusal);
    case QuotientOutcome::Kind::kValue:
      break;
  }
  result_.count = quotient.count;
  value = std::move(quotient.value);
  Spend(budget_, trailLines_.TakeDeferred());
  const ValueError& first = ErrorOf(operation.firstTag);
  const ValueError& second = ErrorOf(operation.secondTag);
  if (value == kNoResult) {
    noResultFromInexact_ = !first.IsExact() || !second.IsExact();
  } else {
    approximatedByPlaces_ = approximatedByPlaces_ || !quotient.error.IsZero();
    valueError_ = QuotientError(n.first, n.second, first, second,
                                ValueError{quotient.error, quotient.truncated});
  }
  return true;
}

bool Calculator::Form(const Text& value, bool last, Text& formed) {
  long long places = 0;
  if (!last) {
    if (!Read(settings_.intermediatePlaces, places)) return false;
    formed = FormIntermediateResult(value, places);
  } else {
    if (!Read(settings_.finalPlaces, places)) return false;
    formed = FormFinalResult(value, places, settings_.roundFinal);
  }
  if (formed.size() < 2 || !IsOneOf(formed.front(), u"+-")) {
    return Refuse(Calculation::Kind::kMessage, Refusal::kUnreadableSide);
  }
  FollowForming(value, last, formed, places);
  return true;
}

// The formed value's error adds what the forming cut off; a group's last
// result is, for all the calculation knows, the value of x.
void Calculator::FollowForming(const Text& value, bool last, const Text& formed, long long places) {
  formedError_ = FormedError(value, formed, valueError_);
  lastFormedError_ = formedError_;
  formedAny_ = true;
  if (!last) {
    approximatedByPlaces_ = approximatedByPlaces_ || !formedError_.bound.AtMost(valueError_.bound);
  } else {
    result_.exactness = ClassifyFound(value, Found(valueError_), formed, places);
  }
  valueError_ = ValueError();
}

std::size_t Calculator::ResultTag() {
  if (formedError_.IsExact()) return 0;
  errors_.push_back(formedError_);
  formedError_ = ValueError();
  return errors_.size();
}

}  // namespace

Calculation Calculate(const Text& lastLine, const SolveSettings& settings, WorkBudget* budget,
                      const RootWithoutValue* rootWithoutValue, LineSink* sink) {
  return Calculator(settings, budget, true, rootWithoutValue, sink).Evaluate(lastLine);
}

SideValue EvaluateSide(Text side, const SolveSettings& settings, WorkBudget* budget,
                       const std::vector<FoundError>& numberErrors) {
  // The values do not depend on what is shown; with nothing shown the steps
  // build no lines.
  SolveSettings hidden = settings;
  hidden.showPlaceCalculation = false;
  hidden.showTallyCalculation = false;
  hidden.showApproximation = false;
  return Calculator(hidden, budget, false, nullptr, nullptr).Value(std::move(side), numberErrors);
}

}  // namespace jelk
