#include "solve/solution_set.h"

#include <algorithm>
#include <utility>

#include "digits/digit_string.h"
#include "digits/signs.h"
#include "division/result_forming.h"
#include "options/option_table.h"

namespace jelk {
namespace {

bool IsNegativeValue(const Text& v) { return v.front() == u'-' && !IsZeroNumber(v); }

bool IsOne(const Text& v) {
  if (v.front() == u'-' || !IsWholeNumber(v)) return false;
  const TextView whole = TextView(v).substr(0, v.find(u'.')).substr(StartsWithSign(v) ? 1 : 0);
  const std::size_t first = whole.find_first_not_of(u'0');
  return first != TextView::npos && whole.substr(first) == u"1";
}

// The pass with its moved operand written as the value c: the number side it
// builds then holds the value instead of the operand, as the calculation's
// side does once it has evaluated the operand.
std::vector<Child> WithMovedValue(const PassMove& move, const Text& c) {
  const Child moved{move.kind, Bracketed(c)};
  if (move.xChild == 0) return {Child{}, moved};
  return {moved, Child{}};
}

}  // namespace

Text SolutionSetLine(const SolutionSet& set) {
  switch (set.kind) {
    case SolutionSet::Kind::kNone:
      return u"+(x)=" + Text(kNoResult);
    case SolutionSet::Kind::kEvery:
      return u"+(x)=Alle tall.";
    case SolutionSet::Kind::kEveryBut:
      return u"+(x)=Alle tall utenom " + Bracketed(set.excluded) + u".";
    default:
      return Text();
  }
}

SolutionSetReader::SolutionSetReader(const SolveSettings& settings, std::uint64_t workBudget)
    : settings_(settings), budget_(workBudget) {}

void SolutionSetReader::Began(const Text& numberSide) {
  began_ = true;
  side_ = numberSide;
}

void SolutionSetReader::Negated() {
  if (mode_ == Mode::kValue) side_ = MergeSignRuns(u"-" + side_);
  if (mode_ == Mode::kEvery) {
    for (Text& side : exclusions_) side = MergeSignRuns(u"-" + side);
  }
}

void SolutionSetReader::Moved(const PassMove& move) {
  if (mode_ == Mode::kValue) {
    switch (MoveValue(move, side_, &rootWithoutValue_)) {
      case Outcome::kGoesOn:
        return;
      case Outcome::kNone:
        mode_ = Mode::kNone;
        break;
      case Outcome::kEveryButZero:
        exclusions_.push_back(u"+(0)");
        [[fallthrough]];
      case Outcome::kEvery:
        mode_ = Mode::kEvery;
        break;
      case Outcome::kFailed:
        // Undecided: the calculation's own outcome stands.
        mode_ = Mode::kUnknown;
        break;
    }
    side_.clear();
  } else if (mode_ == Mode::kEvery) {
    MoveExclusions(move);
    if (mode_ != Mode::kEvery) return;
    switch (MoveEvery(move)) {
      case Outcome::kNone:
        mode_ = Mode::kNone;
        exclusions_.clear();
        break;
      case Outcome::kEveryButZero:
        exclusions_.push_back(u"+(0)");
        break;
      case Outcome::kFailed:
        mode_ = Mode::kFailed;
        break;
      default:
        break;
    }
  }
}

// One value for the x side, N, goes through a pass. The x child's values:
//   sum, product by c != 0, quotient   one value, as the calculation finds it
//   x·0 = N                            every value when N is 0, else none
//   x:0 = N                            none: nothing can be divided by 0
//   0:x = N                            every value but 0 when N is 0, else none
//   x/0 = N                            every value when N is 1, else none
//   x\0 = N                            none: there is no zeroth root
//   x/c = N, N < 0                     none when c is even or not whole (such
//                                      a power is never negative); for an odd
//                                      c the calculation refuses the root
//   x\c = N, N < 0                     none: a root is never negative
SolutionSetReader::Outcome SolutionSetReader::MoveValue(
    const PassMove& move, Text& side, std::optional<RootWithoutValue>* rootWithoutValue) {
  if (move.kind == u'+') {
    side = MergeSignRuns(NumberSideAfter(move, side));
    return Outcome::kGoesOn;
  }
  Text c;
  if (!MovedValue(move, c)) return Outcome::kFailed;
  if (c == kNoResult) return Outcome::kNone;
  const bool cIsZero = IsZeroNumber(c);
  const bool xDivided = move.kind == u':' && move.xChild == 0;
  // N is needed for a power, a root, and a zero beside x.
  if (move.kind == u'/' || move.kind == u'\\' || (cIsZero && !xDivided)) {
    Text n;
    if (!Collapse(side, n)) return Outcome::kFailed;
    if (n == kNoResult) return Outcome::kNone;
    if (move.kind == u'·' && cIsZero) return IsZeroNumber(n) ? Outcome::kEvery : Outcome::kNone;
    if (move.kind == u':' && cIsZero)
      return IsZeroNumber(n) ? Outcome::kEveryButZero : Outcome::kNone;
    if (move.kind == u'\\' && (cIsZero || IsNegativeValue(n))) return Outcome::kNone;
    if (move.kind == u'/' && IsNegativeValue(n) &&
        (cIsZero || !IsWholeNumber(c) || IsEvenWholeNumber(c))) {
      // The calculation takes this root of a negative number; it has no value.
      if (rootWithoutValue != nullptr) *rootWithoutValue = RootWithoutValue{n, c};
      return Outcome::kNone;
    }
    if (move.kind == u'/' && cIsZero) return IsOne(n) ? Outcome::kEvery : Outcome::kNone;
  }
  if (xDivided && cIsZero) return Outcome::kNone;
  const std::vector<Child> children = WithMovedValue(move, c);
  const PassMove withValue{move.kind, move.sign, children, move.xChild == 0 ? 0u : 1u};
  side = MergeSignRuns(NumberSideAfter(withValue, side));
  return Outcome::kGoesOn;
}

// Every value for the x side goes through a pass: the x child may be any
// value for which the x side is defined.
SolutionSetReader::Outcome SolutionSetReader::MoveEvery(const PassMove& move) {
  if (move.kind == u'+') return Outcome::kEvery;
  Text c;
  if (!MovedValue(move, c)) return Outcome::kFailed;
  if (c == kNoResult) return Outcome::kNone;
  const bool cIsZero = IsZeroNumber(c);
  switch (move.kind) {
    case u':':
      if (move.xChild != 0) return Outcome::kEveryButZero;
      return cIsZero ? Outcome::kNone : Outcome::kEvery;
    case u'/':
      if (cIsZero || (IsWholeNumber(c) && !IsNegativeValue(c))) return Outcome::kEvery;
      if (IsWholeNumber(c)) return Outcome::kEveryButZero;
      break;
    case u'\\':
      if (cIsZero) return Outcome::kNone;
      break;
    default:
      return Outcome::kEvery;
  }
  // Defined only where the x child is not negative: a set these results
  // cannot state.
  failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kUnknownNotIsolated};
  return Outcome::kFailed;
}

// The values x may not take move through the pass as values of their own.
void SolutionSetReader::MoveExclusions(const PassMove& move) {
  std::vector<Text> kept;
  for (Text& side : exclusions_) {
    switch (MoveValue(move, side, nullptr)) {
      case Outcome::kGoesOn:
        kept.push_back(std::move(side));
        break;
      case Outcome::kNone:
        break;
      case Outcome::kFailed:
        mode_ = Mode::kFailed;
        return;
      default:
        failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kUnknownNotIsolated};
        mode_ = Mode::kFailed;
        return;
    }
  }
  exclusions_ = std::move(kept);
}

bool SolutionSetReader::Evaluate(const Text& side, Text& value) {
  try {
    SideValue evaluated = EvaluateSide(side, settings_, &budget_);
    if (evaluated.kind != Calculation::Kind::kDone) {
      failure_ = std::move(evaluated);
      return false;
    }
    value = std::move(evaluated.value);
    return true;
  } catch (const WorkBudgetExceeded&) {
    failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kTooLong};
    return false;
  }
}

// The value of the operand that the pass moves over: the other child of a
// quotient, power or root, the product of the other factors.
bool SolutionSetReader::MovedValue(const PassMove& move, Text& value) {
  if (move.kind != u'·') return Evaluate(move.children[1 - move.xChild].group, value);
  const Text factors = MovedFactors(move);
  return Evaluate(factors.front() == u'(' ? u"+" + factors : factors, value);
}

// Evaluates a number side and writes it as its value.
bool SolutionSetReader::Collapse(Text& side, Text& value) {
  if (!Evaluate(side, value)) return false;
  if (value != kNoResult) side = Bracketed(value);
  return true;
}

SolutionSet SolutionSetReader::Result() {
  SolutionSet set;
  switch (mode_) {
    case Mode::kValue:
    case Mode::kUnknown:
      return set;
    case Mode::kNone:
      set.kind = SolutionSet::Kind::kNone;
      set.rootWithoutValue = rootWithoutValue_;
      return set;
    case Mode::kFailed:
      break;
    case Mode::kEvery: {
      std::vector<Text> excluded;
      const OptionValue& places = settings_.finalPlaces;
      if (!places.Reads())
        failure_ = SideValue{Calculation::Kind::kMessage, Text(), places.refusal};
      for (const Text& side : exclusions_) {
        Text value;
        if (!places.Reads() || !Evaluate(side, value)) break;
        if (value == kNoResult) continue;
        value = FormFinalResult(value, places.number, settings_.roundFinal);
        const auto same = [&](const Text& v) { return Compare(v, value) == Comparison::kEqual; };
        if (std::none_of(excluded.begin(), excluded.end(), same)) excluded.push_back(value);
      }
      if (failure_.refusal != Refusal::kNone) break;
      if (excluded.size() > 1) {
        // More than one excluded number is more than a result line states.
        failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kUnknownNotIsolated};
        break;
      }
      set.kind = excluded.empty() ? SolutionSet::Kind::kEvery : SolutionSet::Kind::kEveryBut;
      if (!excluded.empty()) set.excluded = excluded.front();
      return set;
    }
  }
  set.kind = SolutionSet::Kind::kRefused;
  set.refusal = failure_.refusal;
  set.stopped = failure_.kind == Calculation::Kind::kStop;
  return set;
}

}  // namespace jelk
