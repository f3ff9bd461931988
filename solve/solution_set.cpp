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

bool IsOddWholeNumber(const Text& v) { return IsWholeNumber(v) && !IsEvenWholeNumber(v); }

// Zero among other values is written 0.000, whatever sign the arithmetic
// left on it.
Text WithoutNegativeZero(Text v) {
  if (IsZeroNumber(v) && v.front() == u'-') v.front() = u'+';
  return v;
}

// The order of two signed numbers by value, -0 being 0. Compare orders
// digit strings by their magnitudes, whatever their signs.
Comparison CompareValues(const Text& a, const Text& b) {
  const bool aNegative = IsNegativeValue(a);
  if (aNegative != IsNegativeValue(b)) return aNegative ? Comparison::kLess : Comparison::kGreater;
  const Comparison magnitudes = Compare(TextView(a).substr(StartsWithSign(a) ? 1 : 0),
                                        TextView(b).substr(StartsWithSign(b) ? 1 : 0));
  if (!aNegative) return magnitudes;
  return static_cast<Comparison>(-static_cast<int>(magnitudes));
}

// The numbers in ascending order, each once: values that are written the
// same are one value.
void SortDistinct(std::vector<Text>& numbers) {
  const auto less = [](const Text& a, const Text& b) {
    return CompareValues(a, b) == Comparison::kLess;
  };
  const auto same = [](const Text& a, const Text& b) {
    return CompareValues(a, b) == Comparison::kEqual;
  };
  std::stable_sort(numbers.begin(), numbers.end(), less);
  numbers.erase(std::unique(numbers.begin(), numbers.end(), same), numbers.end());
}

Text Joined(const std::vector<Text>& numbers, TextView separator) {
  Text joined;
  for (const Text& number : numbers) {
    if (!joined.empty()) joined += separator;
    AppendBracketed(joined, number);
  }
  return joined;
}

// The value of the calculation's result line +(x)=+(3.000): +3.000, or "Ingen
// utfall.".
Text CalculatedValue(const Text& line) {
  const Text value = line.substr(line.find(u'=') + 1);
  if (value == kNoResult || value.size() < 4) return Text(kNoResult);
  return value.front() + value.substr(2, value.size() - 3);
}

}  // namespace

Text SolutionSetLine(const SolutionSet& set, const Text& calculatedLine) {
  switch (set.kind) {
    case SolutionSet::Kind::kCalculated:
      return calculatedLine;
    case SolutionSet::Kind::kValues: {
      std::vector<Text> values = set.numbers;
      if (set.withCalculated) {
        Text calculated = CalculatedValue(calculatedLine);
        if (calculated != kNoResult) values.push_back(WithoutNegativeZero(std::move(calculated)));
      }
      SortDistinct(values);
      if (values.empty()) return u"+(x)=" + Text(kNoResult);
      return u"+(x)=" + Joined(values, u" eller x=");
    }
    case SolutionSet::Kind::kNone:
      return u"+(x)=" + Text(kNoResult);
    case SolutionSet::Kind::kEvery:
      return u"+(x)=Alle tall.";
    case SolutionSet::Kind::kEveryBut:
      return u"+(x)=Alle tall utenom " + Joined(set.numbers, u" og ") + u".";
    case SolutionSet::Kind::kRefused:
      break;
  }
  return Text();
}

// The pass with its moved operands written as values: the number sides it
// builds then hold the values instead of the operands, as the calculation's
// side does once it has evaluated them. moved is the value of what a
// product, quotient, power or root moves over.
struct SolutionSetReader::ValuedPass {
  char16_t kind = u'+';
  char16_t sign = u'+';
  std::vector<Child> children;
  std::size_t xChild = 0;
  Text moved;

  PassMove Move() const { return PassMove{kind, sign, children, xChild}; }
};

SolutionSetReader::SolutionSetReader(const SolveSettings& settings, std::uint64_t workBudget)
    : settings_(settings), budget_(workBudget) {}

void SolutionSetReader::Began(const Text& numberSide) {
  began_ = true;
  shown_ = numberSide;
  followsShown_ = true;
  values_ = {numberSide};
  firstIsShown_ = true;
}

void SolutionSetReader::Negated() {
  const auto negate = [](Text& side) { side = MergeSignRuns(u"-" + side); };
  negate(shown_);
  std::for_each(values_.begin(), values_.end(), negate);
  std::for_each(exclusions_.begin(), exclusions_.end(), negate);
}

PassValues SolutionSetReader::Moved(const PassMove& move) {
  PassValues values;
  if (mode_ == Mode::kFailed || mode_ == Mode::kUnknown) return values;
  ValuedPass pass;
  switch (EvaluateMoved(move, pass)) {
    case Evaluation::kFailed:
      Fail();
      followsShown_ = false;
      return values;
    case Evaluation::kNoValue:
      BecomeNone();
      followsShown_ = false;
      return values;
    case Evaluation::kValue:
      break;
  }
  values.negativeBase = FollowShown(pass);
  if (mode_ == Mode::kValues) {
    values.secondValue = MoveValues(pass);
    // The first value is the shown one, perhaps written with more of its
    // parts evaluated: each part is evaluated once.
    if (mode_ == Mode::kValues && firstIsShown_ && followsShown_) shown_ = values_.front();
    return values;
  }
  MoveExclusions(pass);
  if (mode_ != Mode::kEvery) return values;
  switch (MoveEvery(pass)) {
    case Outcome::kNone:
      BecomeNone();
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
  return values;
}

// The operands a pass moves over are evaluated here, for every operation:
// the other child of a quotient, power or root and the product of the other
// factors always, since what becomes of a value depends on them; the summands
// of a sum while the set is every number, where no number side holds them (a
// value's number side takes them in as they stand and evaluates them with the
// rest, in the calculation's order). One without a value leaves the x child
// none, so the set is none; one whose evaluation is refused leaves the set
// undecided.
SolutionSetReader::Evaluation SolutionSetReader::EvaluateMoved(const PassMove& move,
                                                               ValuedPass& pass) {
  pass.kind = move.kind;
  pass.sign = move.sign;
  if (move.kind == u'+') {
    pass.children = move.children;
    pass.xChild = move.xChild;
    for (std::size_t k = 0; k < pass.children.size() && mode_ == Mode::kEvery; ++k) {
      if (k == move.xChild) continue;
      Text value;
      if (!Evaluate(pass.children[k].group, value)) return Evaluation::kFailed;
      if (value == kNoResult) return Evaluation::kNoValue;
      pass.children[k].group = Bracketed(value);
    }
    return Evaluation::kValue;
  }
  Text operand;
  if (move.kind == u'·') {
    operand = MovedFactors(move);
    if (operand.front() == u'(') operand.insert(0, 1, u'+');
  } else {
    operand = move.children[1 - move.xChild].group;
  }
  if (!Evaluate(operand, pass.moved)) return Evaluation::kFailed;
  if (pass.moved == kNoResult) return Evaluation::kNoValue;
  const Child x = move.children[move.xChild];
  const Child moved{move.kind, Bracketed(pass.moved)};
  const bool xFirst = move.xChild == 0 || move.kind == u'·';
  pass.children = xFirst ? std::vector<Child>{x, moved} : std::vector<Child>{moved, x};
  pass.xChild = xFirst ? 0 : 1;
  return Evaluation::kValue;
}

// The number side that the calculation evaluates goes through the pass as
// the lines write it. Gives whether an odd power of x equals a negative
// number, which the lines then undo without the root of a negative number;
// at an even or fractional power the calculation meets that root and gives
// no value, since that value of x has none.
bool SolutionSetReader::FollowShown(const ValuedPass& pass) {
  if (!followsShown_) return false;
  bool negativeBase = false;
  if (pass.kind == u'/') {
    // What the shown side cannot be evaluated for is no business of the set's.
    const SideValue failure = failure_;
    Text n;
    const bool evaluated = Collapse(shown_, n);
    failure_ = failure;
    if (!evaluated || n == kNoResult) {
      followsShown_ = false;
      return false;
    }
    if (mode_ == Mode::kValues && firstIsShown_) values_.front() = shown_;
    if (IsNegativeValue(n) && IsOddWholeNumber(pass.moved)) {
      negativeBase = true;
    } else if (IsNegativeValue(n) && !rootWithoutValue_) {
      rootWithoutValue_ = RootWithoutValue{n, pass.moved};
    }
  }
  shown_ = MergeSignRuns(NumberSideAfter(pass.Move(), shown_, negativeBase));
  return negativeBase;
}

// One value of the x side, its number side N, goes through a pass. The x
// child's values:
//   sum, product by c != 0, quotient   one value, as the calculation finds it
//   x·0 = N                            every value when N is 0, else none
//   x:0 = N                            none: nothing can be divided by 0
//   0:x = N                            every value but 0 when N is 0, else none
//   x/0 = N                            every value when N is 1, else none
//   x\0 = N                            none: there is no zeroth root
//   x/c = N, c even and whole          the root of N and its negative when
//                                      N > 0; the root, 0, when N is 0; none
//                                      when N < 0
//   x/c = N, c odd and whole           the root of N; for N < 0 the negative
//                                      of the root of -N
//   x/c = N, c not whole               the root of N, none when N < 0 (such a
//                                      power is defined for x >= 0 only)
//   x\c = N, N < 0                     none: a root is never negative
// The two values go on as side and second.
SolutionSetReader::Outcome SolutionSetReader::MoveValue(const ValuedPass& pass, Text& side,
                                                        Text& second) {
  const PassMove move = pass.Move();
  if (move.kind == u'+') {
    side = MergeSignRuns(NumberSideAfter(move, side));
    return Outcome::kGoesOn;
  }
  const Text& c = pass.moved;
  const bool cIsZero = IsZeroNumber(c);
  const bool xDivided = move.kind == u':' && move.xChild == 0;
  if (xDivided && cIsZero) return Outcome::kNone;
  bool negativeBase = false;
  bool two = false;
  // N is needed for a power, a root, and a zero beside x.
  if (move.kind == u'/' || move.kind == u'\\' || cIsZero) {
    Text n;
    if (!Collapse(side, n)) return Outcome::kFailed;
    if (n == kNoResult) return Outcome::kNone;
    if (move.kind == u'·' && cIsZero) return IsZeroNumber(n) ? Outcome::kEvery : Outcome::kNone;
    if (move.kind == u':' && cIsZero)
      return IsZeroNumber(n) ? Outcome::kEveryButZero : Outcome::kNone;
    if (move.kind == u'\\' && (cIsZero || IsNegativeValue(n))) return Outcome::kNone;
    if (move.kind == u'/' && cIsZero) return IsOne(n) ? Outcome::kEvery : Outcome::kNone;
    if (move.kind == u'/' && IsNegativeValue(n)) {
      if (!IsOddWholeNumber(c)) return Outcome::kNone;
      negativeBase = true;
    }
    two = move.kind == u'/' && IsEvenWholeNumber(c) && !IsZeroNumber(n) && !negativeBase;
  }
  side = MergeSignRuns(NumberSideAfter(move, side, negativeBase));
  if (!two) return Outcome::kGoesOn;
  second = WithOtherSign(side);
  return Outcome::kTwo;
}

// Each number side goes through the pass; those that go on are the sides
// after it.
SolutionSetReader::SidesMoved SolutionSetReader::MoveSides(const ValuedPass& pass,
                                                           const std::vector<Text>& sides) {
  SidesMoved moved;
  for (std::size_t k = 0; k < sides.size(); ++k) {
    Text side = sides[k];
    Text second;
    const Outcome outcome = MoveValue(pass, side, second);
    if (k == 0) moved.first = outcome;
    switch (outcome) {
      case Outcome::kTwo:
        moved.sides.push_back(std::move(side));
        moved.sides.push_back(std::move(second));
        break;
      case Outcome::kGoesOn:
        moved.sides.push_back(std::move(side));
        break;
      case Outcome::kNone:
        break;
      case Outcome::kEvery:
      case Outcome::kEveryButZero:
        moved.every = outcome;
        break;
      case Outcome::kFailed:
        moved.failed = true;
        return moved;
    }
  }
  return moved;
}

// Each value goes through the pass; gives whether the calculation's value
// has a second one beside it from here on.
bool SolutionSetReader::MoveValues(const ValuedPass& pass) {
  SidesMoved moved = MoveSides(pass, values_);
  if (moved.failed) {
    Fail();
    return false;
  }
  const bool shownGoesOn =
      firstIsShown_ && (moved.first == Outcome::kGoesOn || moved.first == Outcome::kTwo);
  if (moved.every != Outcome::kGoesOn) {
    // Every value of the x child follows from one value of N (0 or 1) beside
    // a zero, which leaves none of the other values; should some be left, the
    // set is more than the results state.
    if (!moved.sides.empty()) {
      failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kUnknownNotIsolated};
      mode_ = Mode::kFailed;
      return false;
    }
    mode_ = Mode::kEvery;
    values_.clear();
    if (moved.every == Outcome::kEveryButZero) exclusions_.push_back(u"+(0)");
    return false;
  }
  values_ = std::move(moved.sides);
  firstIsShown_ = shownGoesOn;
  return shownGoesOn && moved.first == Outcome::kTwo;
}

// Every value for the x side goes through a pass: the x child may be any
// value for which the x side is defined.
SolutionSetReader::Outcome SolutionSetReader::MoveEvery(const ValuedPass& pass) {
  const Text& c = pass.moved;
  const bool cIsZero = IsZeroNumber(c);
  switch (pass.kind) {
    case u':':
      if (pass.xChild != 0) return Outcome::kEveryButZero;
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
// One that becomes every value of the x child (x·0=0, x/0=1) excludes every
// number; one that becomes every value but 0 (0:x=0) does as well, for the
// pass excludes 0 itself (0:x has no value at 0). Then the set is none.
void SolutionSetReader::MoveExclusions(const ValuedPass& pass) {
  SidesMoved moved = MoveSides(pass, exclusions_);
  if (moved.failed) {
    mode_ = Mode::kFailed;
  } else if (moved.every != Outcome::kGoesOn) {
    BecomeNone();
  } else {
    exclusions_ = std::move(moved.sides);
  }
}

void SolutionSetReader::BecomeNone() {
  mode_ = Mode::kValues;
  values_.clear();
  exclusions_.clear();
}

// An evaluation was refused. While the calculation's value is the one value
// of the set, its outcome stands: the calculation evaluates the same part in
// the same arithmetic, on a budget that has paid for no less, so it meets the
// same refusal, or ends before it with no value, which every value that a
// later power would split from this number side shares. A set of none stays
// none.
void SolutionSetReader::Fail() {
  if (mode_ == Mode::kValues && values_.empty()) return;
  const bool calculatedAlone = mode_ == Mode::kValues && values_.size() == 1 && firstIsShown_;
  mode_ = calculatedAlone ? Mode::kUnknown : Mode::kFailed;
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

// Evaluates a number side and writes it as its value.
bool SolutionSetReader::Collapse(Text& side, Text& value) {
  if (!Evaluate(side, value)) return false;
  if (value != kNoResult) side = Bracketed(value);
  return true;
}

// The values of number sides formed as results, ascending, each once; those
// without a value left out.
bool SolutionSetReader::FormValues(const std::vector<Text>& sides, std::vector<Text>& numbers) {
  const OptionValue& places = settings_.finalPlaces;
  if (!places.Reads() && !sides.empty()) {
    failure_ = SideValue{Calculation::Kind::kMessage, Text(), places.refusal};
    return false;
  }
  for (const Text& side : sides) {
    Text value;
    if (!Evaluate(side, value)) return false;
    if (value == kNoResult) continue;
    numbers.push_back(
        WithoutNegativeZero(FormFinalResult(value, places.number, settings_.roundFinal)));
  }
  SortDistinct(numbers);
  return true;
}

SolutionSet SolutionSetReader::Result() {
  SolutionSet set;
  set.rootWithoutValue = rootWithoutValue_;
  if (!began_) return set;
  switch (mode_) {
    case Mode::kUnknown:
      return set;
    case Mode::kValues: {
      if (values_.empty()) {
        set.kind = SolutionSet::Kind::kNone;
        return set;
      }
      if (values_.size() == 1 && firstIsShown_) return set;
      const std::vector<Text> others(values_.begin() + (firstIsShown_ ? 1 : 0), values_.end());
      if (!FormValues(others, set.numbers)) break;
      set.kind = SolutionSet::Kind::kValues;
      set.withCalculated = firstIsShown_;
      return set;
    }
    case Mode::kEvery:
      if (!FormValues(exclusions_, set.numbers)) break;
      set.kind = set.numbers.empty() ? SolutionSet::Kind::kEvery : SolutionSet::Kind::kEveryBut;
      return set;
    case Mode::kFailed:
      break;
  }
  set.kind = SolutionSet::Kind::kRefused;
  set.numbers.clear();
  set.refusal = failure_.refusal;
  set.stopped = failure_.kind == Calculation::Kind::kStop;
  return set;
}

}  // namespace jelk
