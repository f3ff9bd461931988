#include "solve/solution_set.h"

#include <algorithm>
#include <utility>

#include "digits/digit_string.h"
#include "digits/signs.h"
#include "division/result_forming.h"
#include "options/option_table.h"
#include "steps/group_evaluation.h"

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

// The errors of a value written back as one number group: none while exact.
std::vector<FoundError> ErrorsOfValue(const FoundError& found) {
  return found.IsExact() ? std::vector<FoundError>() : std::vector<FoundError>{found};
}

// A text with the errors of its number groups.
struct Piece {
  const Text* text;
  const std::vector<FoundError>* numbers;
};

// The errors of the number groups of pieces written one after another: empty
// while every number in them is exact.
std::vector<FoundError> JoinedErrors(const std::vector<Piece>& pieces) {
  if (std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.numbers->empty(); }))
    return {};
  std::vector<FoundError> joined;
  for (const Piece& piece : pieces) {
    if (piece.numbers->empty()) {
      joined.resize(joined.size() + CountNumberGroups(*piece.text));
    } else {
      joined.insert(joined.end(), piece.numbers->begin(), piece.numbers->end());
    }
  }
  return joined;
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
// side does once it has evaluated them, and their errors beside them
// (numbers, one list per child). moved is the value of what a product,
// quotient, power or root moves over.
struct SolutionSetReader::ValuedPass {
  char16_t kind = u'+';
  char16_t sign = u'+';
  std::vector<Child> children;
  std::vector<std::vector<FoundError>> numbers;
  std::size_t xChild = 0;
  Text moved;
  FoundError movedFound;

  PassMove Move() const { return PassMove{kind, sign, children, xChild}; }
};

SolutionSetReader::SolutionSetReader(const SolveSettings& settings, std::uint64_t workBudget)
    : settings_(settings), budget_(workBudget) {}

void SolutionSetReader::Began(const Text& numberSide) {
  began_ = true;
  shown_ = Side{numberSide, {}};
  followsShown_ = true;
  values_ = {shown_};
  firstIsShown_ = true;
}

void SolutionSetReader::Negated() {
  const auto negate = [](Side& side) { side.text = MergeSignRuns(u"-" + side.text); };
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
      exclusions_.push_back(Side{u"+(0)", {}});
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
    pass.numbers.resize(move.children.size());
    pass.xChild = move.xChild;
    for (std::size_t k = 0; k < pass.children.size() && mode_ == Mode::kEvery; ++k) {
      if (k == move.xChild) continue;
      SideValue value;
      if (!Evaluate(Side{pass.children[k].group, {}}, value)) return Evaluation::kFailed;
      if (value.value == kNoResult) {
        NoteDecision(value.found);
        return Evaluation::kNoValue;
      }
      pass.children[k].group = Bracketed(value.value);
      pass.numbers[k] = ErrorsOfValue(value.found);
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
  SideValue value;
  if (!Evaluate(Side{operand, {}}, value)) return Evaluation::kFailed;
  if (value.value == kNoResult) {
    NoteDecision(value.found);
    return Evaluation::kNoValue;
  }
  pass.moved = std::move(value.value);
  pass.movedFound = value.found;
  const Child x = move.children[move.xChild];
  const Child moved{move.kind, Bracketed(pass.moved)};
  const bool xFirst = move.xChild == 0 || move.kind == u'·';
  pass.children = xFirst ? std::vector<Child>{x, moved} : std::vector<Child>{moved, x};
  pass.numbers = {{}, {}};
  pass.xChild = xFirst ? 0 : 1;
  pass.numbers[1 - pass.xChild] = ErrorsOfValue(pass.movedFound);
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
    SideValue n;
    const bool evaluated = Collapse(shown_, n);
    failure_ = failure;
    if (!evaluated || n.value == kNoResult) {
      followsShown_ = false;
      return false;
    }
    if (mode_ == Mode::kValues && firstIsShown_) values_.front() = shown_;
    if (IsNegativeValue(n.value) && IsOddWholeNumber(pass.moved)) {
      negativeBase = true;
    } else if (IsNegativeValue(n.value) && !rootWithoutValue_) {
      rootWithoutValue_ = RootWithoutValue{n.value, pass.moved};
    }
  }
  shown_ = SideAfter(pass, shown_, negativeBase);
  return negativeBase;
}

// The number side that the pass writes for side, with the errors of its
// number groups in the order written: those of side and of the moved
// children.
SolutionSetReader::Side SolutionSetReader::SideAfter(const ValuedPass& pass, const Side& side,
                                                     bool negativeBase) const {
  const PassMove move = pass.Move();
  std::vector<Piece> pieces;
  for (std::size_t k = 0; k < pass.children.size(); ++k) {
    if (k != pass.xChild) pieces.push_back(Piece{&pass.children[k].group, &pass.numbers[k]});
  }
  const Piece n{&side.text, &side.numbers};
  pieces.insert(NumberSideComesFirst(move) ? pieces.begin() : pieces.end(), n);
  return Side{MergeSignRuns(NumberSideAfter(move, side.text, negativeBase)), JoinedErrors(pieces)};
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
SolutionSetReader::Outcome SolutionSetReader::MoveValue(const ValuedPass& pass, Side& side,
                                                        Side& second) {
  const PassMove move = pass.Move();
  if (move.kind == u'+') {
    side = SideAfter(pass, side);
    return Outcome::kGoesOn;
  }
  const Text& c = pass.moved;
  const bool cIsZero = IsZeroNumber(c);
  const bool xDivided = move.kind == u':' && move.xChild == 0;
  bool exact = pass.movedFound.IsExact();
  if (xDivided && cIsZero) return Decided(Outcome::kNone, exact);
  bool negativeBase = false;
  bool two = false;
  // N is needed for a power, a root, and a zero beside x.
  if (move.kind == u'/' || move.kind == u'\\' || cIsZero) {
    SideValue evaluated;
    if (!Collapse(side, evaluated)) return Outcome::kFailed;
    const Text& n = evaluated.value;
    exact = exact && evaluated.found.IsExact();
    if (n == kNoResult) return Decided(Outcome::kNone, exact);
    if (move.kind == u'·' && cIsZero)
      return Decided(IsZeroNumber(n) ? Outcome::kEvery : Outcome::kNone, exact);
    if (move.kind == u':' && cIsZero)
      return Decided(IsZeroNumber(n) ? Outcome::kEveryButZero : Outcome::kNone, exact);
    if (move.kind == u'\\' && (cIsZero || IsNegativeValue(n)))
      return Decided(Outcome::kNone, exact);
    if (move.kind == u'/' && cIsZero)
      return Decided(IsOne(n) ? Outcome::kEvery : Outcome::kNone, exact);
    if (move.kind == u'/' && IsNegativeValue(n)) {
      if (!IsOddWholeNumber(c)) return Decided(Outcome::kNone, exact);
      negativeBase = true;
    }
    two = move.kind == u'/' && IsEvenWholeNumber(c) && !IsZeroNumber(n) && !negativeBase;
  }
  side = SideAfter(pass, side, negativeBase);
  if (!two) return Outcome::kGoesOn;
  second = Side{WithOtherSign(side.text), side.numbers};
  return Outcome::kTwo;
}

// A value that decides what becomes of a value of the x side (none, every
// value, every value but 0) may be approximate, and the decision with it.
SolutionSetReader::Outcome SolutionSetReader::Decided(Outcome outcome, bool onExactValues) {
  if (!onExactValues) decidedOnApproximation_ = true;
  return outcome;
}

// A value found to have none, which drops out of the set: an approximate
// operand may have taken its value away.
void SolutionSetReader::NoteDecision(const FoundError& noValue) {
  Decided(Outcome::kNone, noValue.IsExact());
}

// Each number side goes through the pass; those that go on are the sides
// after it.
SolutionSetReader::SidesMoved SolutionSetReader::MoveSides(const ValuedPass& pass,
                                                           const std::vector<Side>& sides) {
  SidesMoved moved;
  for (std::size_t k = 0; k < sides.size(); ++k) {
    Side side = sides[k];
    Side second;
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
      failure_ =
          SideValue{Calculation::Kind::kMessage, Text(), Refusal::kUnknownNotIsolated, {}, {}};
      mode_ = Mode::kFailed;
      return false;
    }
    mode_ = Mode::kEvery;
    values_.clear();
    if (moved.every == Outcome::kEveryButZero) exclusions_.push_back(Side{u"+(0)", {}});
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
  const bool exact = pass.movedFound.IsExact();
  switch (pass.kind) {
    case u':':
      if (pass.xChild != 0) return Outcome::kEveryButZero;
      return Decided(cIsZero ? Outcome::kNone : Outcome::kEvery, exact);
    case u'/':
      if (cIsZero || (IsWholeNumber(c) && !IsNegativeValue(c)))
        return Decided(Outcome::kEvery, exact);
      if (IsWholeNumber(c)) return Decided(Outcome::kEveryButZero, exact);
      break;
    case u'\\':
      if (cIsZero) return Decided(Outcome::kNone, exact);
      break;
    default:
      return Outcome::kEvery;
  }
  // Defined only where the x child is not negative: a set these results
  // cannot state.
  failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kUnknownNotIsolated, {}, {}};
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

bool SolutionSetReader::Evaluate(const Side& side, SideValue& value) {
  try {
    value = EvaluateSide(side.text, settings_, &budget_, side.numbers);
    if (value.kind != Calculation::Kind::kDone) {
      failure_ = std::move(value);
      return false;
    }
    return true;
  } catch (const WorkBudgetExceeded&) {
    failure_ = SideValue{Calculation::Kind::kMessage, Text(), Refusal::kTooLong, {}, {}};
    return false;
  }
}

// Evaluates a number side and writes it as its value, which keeps its error.
bool SolutionSetReader::Collapse(Side& side, SideValue& value) {
  if (!Evaluate(side, value)) return false;
  if (value.value != kNoResult) side = Side{Bracketed(value.value), ErrorsOfValue(value.found)};
  return true;
}

// The values of number sides formed as results, ascending, each once; those
// without a value left out. Each counts towards how exact the set is.
bool SolutionSetReader::FormValues(const std::vector<Side>& sides, std::vector<Text>& numbers) {
  const OptionValue& places = settings_.finalPlaces;
  if (!places.Reads() && !sides.empty()) {
    failure_ = SideValue{Calculation::Kind::kMessage, Text(), places.refusal, {}, {}};
    return false;
  }
  for (const Side& side : sides) {
    SideValue value;
    if (!Evaluate(side, value)) return false;
    if (value.value == kNoResult) {
      NoteDecision(value.found);
      continue;
    }
    Text shown =
        WithoutNegativeZero(FormFinalResult(value.value, places.number, settings_.roundFinal));
    exactness_ = LeastExact(exactness_, value.exactness);
    numbers.push_back(std::move(shown));
  }
  SortDistinct(numbers);
  return true;
}

SolutionSet SolutionSetReader::Result() {
  SolutionSet set = StateSet();
  if (set.kind == SolutionSet::Kind::kRefused) return set;
  set.exactness = exactness_;
  if (decidedOnApproximation_) {
    set.exactness = LeastExact(set.exactness, Exactness{Exactness::Kind::kApproximate, 0, false});
  }
  return set;
}

SolutionSet SolutionSetReader::StateSet() {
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
      const std::vector<Side> others(values_.begin() + (firstIsShown_ ? 1 : 0), values_.end());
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
