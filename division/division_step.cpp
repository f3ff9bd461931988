#include "division/division_step.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "digits/digit_string.h"
#include "digits/natural.h"
#include "division/division_classes.h"
#include "division/expression_evaluation.h"
#include "division/trial_arithmetic.h"
#include "text/notation.h"

namespace jelk {
namespace {

// +(12.5) becomes +12.5.
Text Unbracketed(const Text& bracketed) {
  Text t = bracketed;
  if (t.size() >= 3 && t[1] == u'(' && t.back() == u')') {
    t.erase(t.size() - 1);
    t.erase(1, 1);
  }
  return t;
}

// The exponent of a place in brackets: 2 gives +(2), 0 gives +(0), -1 gives -(1).
Text BracketedExponent(long long k) {
  return k < 0 ? u"-(" + DecimalText(-k) + u")" : u"+(" + DecimalText(k) + u")";
}

// The options of the search, read in this order before anything is written.
struct PlaceOptions {
  long long largest = 0;
  long long smallest = 0;
  long long count = 0;
  long long intermediate = 0;
};

// Gives false with the refusal of the first option that does not read.
bool ReadPlaceOptions(const SolveSettings& settings, PlaceOptions& o, Refusal& refusal) {
  const std::pair<const OptionValue&, long long&> fields[] = {
      {settings.largestPlace, o.largest},
      {settings.smallestPlace, o.smallest},
      {settings.placeCount, o.count},
      {settings.intermediatePlaces, o.intermediate},
  };
  for (const auto& [value, place] : fields) {
    if (!value.Reads()) {
      refusal = value.refusal;
      return false;
    }
    place = value.number;
  }
  // The search for the leading place walks up from the smallest place.
  if (o.smallest > o.largest) {
    refusal = Refusal::kSmallestAboveLargest;
    return false;
  }
  return true;
}

// The counted lines of each written evaluation, fixed by the shape of its
// equation: a reduction and a sign line for each of its two groups in a trial
// of the first phase and in the new partial quotient, for each of four groups
// in a trial of the second phase.
constexpr long long kPlaceTrialLines = 4;
constexpr long long kDigitTrialLines = 8;
constexpr long long kSettleLines = 4;

// The running state of one division: its fixed pieces, the trail (built only
// when it is shown) and the line count of its evaluations. With the trail
// hidden the trials are worked out on numbers (numbers is then not null),
// with the same outcomes and the same count.
class Approximation {
 public:
  Approximation(const Text& a, const Text& b, const Text& sign, const Text& base, bool showPlace,
                bool showTally, bool showTrail, long long places, long long count,
                TrialArithmetic* numbers, WorkBudget* budget, LineSink* trail)
      : a_(Bracketed(a)),
        b_(Bracketed(b)),
        sign_(sign),
        base_(base),
        show_place_(showPlace),
        show_tally_(showTally),
        show_trail_(showTrail),
        places_(places),
        count_(count),
        numbers_(numbers),
        budget_(budget),
        out_(trail != nullptr ? *trail : trail_) {}

  bool showing() const { return show_trail_; }
  const Text& a() const { return a_; }
  const Text& b() const { return b_; }
  const Text& sign() const { return sign_; }
  const Text& base() const { return base_; }
  std::vector<Text>& trail() { return trail_.lines; }
  long long count() const { return count_; }

  void Line(const Text& line) {
    Spend(budget_, 1 + line.size());
    out_.Write(line);
  }

  // "+(y)=+(+(" factor "·" B[ ] ")-" A[ ] ")": the trial y = factor · b − a.
  Text Trial(TextView factor) const {
    return Joined({u"+(y)=+(+(", factor, u"·", b_, u")-", a_, u")"});
  }

  // The value of a small equation; its lines join the trail, its count the
  // line count.
  Text Evaluate(const Text& equation) {
    Evaluation e = EvaluateExpression(equation, base_, places_, show_place_, show_tally_,
                                      show_trail_, budget_, &out_);
    count_ += e.count;
    return std::move(e.value);
  }

  // Evaluates the trial and compares y with zero; the trail shows the
  // comparison as ">", "=" or "<".
  Comparison EvaluateTrial(const Text& factor) {
    const Comparison c = Compare(Unbracketed(Evaluate(Trial(factor))), u"+0");
    if (show_trail_) {
      const char16_t mark =
          c == Comparison::kGreater ? u'>' : (c == Comparison::kEqual ? u'=' : u'<');
      Line(u"+(y)" + Text(1, mark) + u"+(0)");
      Line(Text());
    }
    return c;
  }

  // The trial of the first phase at place k: y for 10^k · b − a.
  Comparison PlaceTrial(long long k) {
    if (numbers_ != nullptr) {
      count_ += kPlaceTrialLines;
      return numbers_->CompareAtPlace(k);
    }
    if (show_trail_)
      Line(Trial(sign_ + u"(" + sign_ + u"(" + base_ + u")/" + BracketedExponent(k) + u")"));
    Text v = PlaceValue(DecimalText(k), sign_);
    if (show_trail_) Line(Trial(sign_ + Bracketed(v)));
    if (sign_ == u"-") {
      v[0] = u'+';
      if (show_trail_) Line(Trial(Bracketed(v)));
    }
    return EvaluateTrial(Bracketed(v));
  }

  // The trial of the second phase: y for (|n| + digit · 10^place) · b − a.
  Comparison DigitTrial(long long place, long long digit, const Text& n) {
    if (numbers_ != nullptr) {
      count_ += kDigitTrialLines;
      return numbers_->CompareDigit(place, digit);
    }
    const Text q = Joined({sign_, u"(", DecimalText(digit), u")"});
    if (show_trail_) {
      Line(Trial(Joined(
          {sign_, u"(+(", q, u"·+(+(", base_, u")/", BracketedExponent(place), u"))+", n, u")"})));
    }
    const Text factor = Joined({sign_, u"(+(", q, u"·", PlaceInBrackets(place), u")+", n, u")"});
    if (show_trail_) Line(Trial(factor));
    return EvaluateTrial(factor);
  }

  // The new partial quotient once the digit of a place is found.
  Text Settle(long long place, long long digit, const Text& n) {
    if (numbers_ != nullptr) {
      count_ += kSettleLines;
      numbers_->Settle(place, digit);
      return n;
    }
    const Text q = Joined({sign_, u"(", DecimalText(digit), u")"});
    const Text settled =
        Evaluate(Joined({u"+(z)=+(", n, u"++(", q, u"·", PlaceInBrackets(place), u"))"}));
    if (show_trail_) Line(Text());
    return settled;
  }

  // The partial quotient at the end of the second phase.
  Text Quotient(const Text& n) const {
    return numbers_ != nullptr ? Bracketed(numbers_->Quotient(sign_)) : n;
  }

 private:
  // The value of a place in brackets, +(0.01) for -2: the trials of a place
  // and its settling all take it, so the last one is kept.
  const Text& PlaceInBrackets(long long place) {
    if (place != lastPlace_ || lastPlaceValue_.empty()) {
      lastPlace_ = place;
      lastPlaceValue_ = Bracketed(PlaceValue(DecimalText(place), u"+"));
    }
    return lastPlaceValue_;
  }

  Text a_;
  Text b_;
  Text sign_;
  Text base_;
  bool show_place_;
  bool show_tally_;
  bool show_trail_;
  long long places_;
  long long count_;
  TrialArithmetic* numbers_;
  WorkBudget* budget_;
  LineList trail_;  // the trail, when no sink is given
  LineSink& out_;
  long long lastPlace_ = 0;
  Text lastPlaceValue_;
};

void WriteHeader(Approximation& d, const Text& op) {
  const Text& s = d.sign();
  const Text task = u"(" + d.a() + op + d.b() + u")=";
  d.Line(u"Tilnærming:");
  d.Line(s + task + u"+(x)");
  if (s == u"-") d.Line(u"+" + task + s + u"(x)");
  d.Line(d.a() + u"=+(" + s + u"(x)·" + d.b() + u")");
  d.Line(u"+(+(" + s + u"(x)·" + d.b() + u")-" + d.a() + u")=+(0)");
  d.Line(u"+(+(" + s + u"(m)·" + d.b() + u")-" + d.a() + u")=+(y)");
  d.Line(d.Trial(s + u"(m)"));
  d.Line(Text());
  d.Line(u"Gåger størstearten:");
  d.Line(d.Trial(u"+(" + s + u"(p)/+(o))"));
  d.Line(Text());
}

// The first phase: walks up from the smallest place while 10^K · b stays
// below a and gives the leading place, the largest whose value times b does
// not exceed a; or false with the refusal that stops the approximation.
bool FindLeadingPlace(Approximation& d, const PlaceOptions& o, long long& leading,
                      Refusal& refusal) {
  bool found = false;
  bool overshoot = false;
  long long k = o.smallest;
  for (;;) {
    const Comparison c = d.PlaceTrial(k);
    if (c == Comparison::kGreater && k == o.smallest) {
      refusal = Refusal::kSmallestPlaceTooLarge;
      return false;
    }
    if (c == Comparison::kEqual) {
      found = true;
    } else if (c == Comparison::kGreater && !overshoot && k - 1 >= o.smallest) {
      // Too far: the place below is evaluated once more and is the leading one.
      overshoot = true;
      k -= 2;
    } else if (c == Comparison::kLess && overshoot) {
      found = true;
    }
    if (k == o.largest && !found) {
      refusal = Refusal::kLargestPlaceTooSmall;
      return false;
    }
    if (found) {
      leading = k;
      return true;
    }
    ++k;
  }
}

// The second phase: the digit of every place from the leading one down to the
// lowest, each found by trying 0, 1, 2, … until y reaches zero or passes it.
Text FindDigits(Approximation& d, long long leading, long long lowest) {
  Text n = u"+(0)";
  for (long long place = leading; place >= lowest; --place) {
    long long digit = 0;
    bool overshoot = false;
    for (;;) {
      const Comparison c = d.DigitTrial(place, digit, n);
      if (c == Comparison::kEqual || (c == Comparison::kLess && overshoot)) break;
      if (c == Comparison::kGreater && !overshoot) {
        overshoot = true;
        --digit;
      } else {
        ++digit;
      }
    }
    n = d.Settle(place, digit, n);
  }
  return d.Quotient(n);
}

// The fractional part of value filled up with zeros to `places` digits (a
// point is added when there is none and places is above 0).
Text FillFraction(Text value, long long places) {
  if (places <= 0) return value;
  std::size_t point = value.find(u'.');
  if (point == Text::npos) {
    point = value.size();
    value += u".";
  }
  const long long fraction = static_cast<long long>(value.size() - point - 1);
  if (fraction < places) value.append(static_cast<std::size_t>(places - fraction), u'0');
  return value;
}

// The quotient from the partial quotient n: its places from the leading place
// k down to the lowest place p = k − count + 1 (count as set), rounded by the
// place below p when rounding is on.
Text FormQuotient(const Text& n, long long k, long long count, bool rounding, long long places) {
  const Text value = Unbracketed(n);
  const long long p = k - count + 1;
  const std::size_t point = value.find(u'.');
  if (p >= 1) {
    // All places lie above the units: the whole number cut at p, rounded by
    // the digit at p − 1, and M zeros after the point.
    const Text whole = value.substr(0, point);  // sign and digits
    const long long digits = static_cast<long long>(whole.size()) - 1;
    const long long keep = digits - p + (rounding ? 1 : 0);
    if (keep < 1) return FillFraction(whole.substr(0, 1) + u"0", places);
    Text head = whole.substr(0, 1 + static_cast<std::size_t>(keep));
    if (rounding) head = RoundLastDigit(head);
    return FillFraction(head + Text(static_cast<std::size_t>(p), u'0'), places);
  }
  if (!rounding || point == Text::npos) return value;
  // Rounded by the digit at p − 1, the lowest place computed, whatever zeros
  // follow it; the value keeps one digit after the point less than n.
  const Text cut = value.substr(0, point + 1 + static_cast<std::size_t>(1 - p));
  return FillFraction(RoundLastDigit(cut), places - 1);
}

// How far the quotient q lies from a / b, and whether a / b lies at or above
// it: |q · b − a| / b, worked out on the
// digits. A remainder below b · 10^lowest leaves q within one unit of the
// lowest place computed, as a quotient cut there is; the bound says so
// exactly, not merely close to it.
ErrorBound ApproximationError(const Text& a, const Text& b, const Text& q, long long lowest,
                              bool& truncated) {
  DecimalMagnitude am;
  DecimalMagnitude bm;
  DecimalMagnitude qm;
  if (!ReadDecimalMagnitude(a, am) || !ReadDecimalMagnitude(b, bm) ||
      !ReadDecimalDigits(TextView(q).substr(1), qm) || bm.digits.empty()) {
    return ErrorBound::Unbounded();
  }
  const std::size_t productFraction = qm.fraction + bm.fraction;
  const std::size_t fraction = std::max(productFraction, am.fraction);
  const Natural product = Shifted(Product(qm.digits, bm.digits), fraction - productFraction);
  const Natural dividend = AtFraction(am, fraction);
  const int side = Compare(product, dividend);
  truncated = side <= 0;
  if (side == 0) return ErrorBound();
  const Natural remainder =
      side > 0 ? Difference(product, dividend) : Difference(dividend, product);
  ErrorBound error = AboveUnits(remainder, fraction).Over(ErrorBound::Below(TextView(b)));
  // b · 10^lowest in units of 10^-fraction, both brought to a common fraction.
  const long long bShift =
      static_cast<long long>(fraction) - static_cast<long long>(bm.fraction) + lowest;
  const std::size_t raise = bShift < 0 ? static_cast<std::size_t>(-bShift) : 0;
  const Natural unit =
      Shifted(bm.digits, static_cast<std::size_t>(bShift + static_cast<long long>(raise)));
  if (Compare(Shifted(remainder, raise), unit) <= 0) {
    const ErrorBound oneUnit = ErrorBound::Units(1, lowest);
    if (!error.AtMost(oneUnit)) error = oneUnit;
  }
  return error;
}

}  // namespace

QuotientOutcome DivideMagnitudes(const Text& dividend, const Text& divisor, const Text& operation,
                                 const Text& sign, const SolveSettings& settings,
                                 long long lineCount, WorkBudget* budget, LineSink* trail) {
  QuotientOutcome outcome;
  outcome.count = lineCount;
  outcome.value = ClassifyDivision(dividend, divisor, sign);
  if (outcome.value != u"Tilnærming") return outcome;

  const auto refuse = [&outcome](QuotientOutcome::Kind kind, Refusal refusal) {
    outcome = QuotientOutcome{kind, Text(), {}, 0, refusal, ErrorBound(), true};
    return outcome;
  };
  PlaceOptions o;
  Refusal refusal{};
  if (!ReadPlaceOptions(settings, o, refusal))
    return refuse(QuotientOutcome::Kind::kRefused, refusal);
  const bool rounding = settings.roundApproximation;
  const Text base(kBaseSymbol);
  const bool showTrail = settings.showApproximation;
  TrialArithmetic numbers;
  const bool counted = !showTrail && numbers.Start(dividend, divisor, o.intermediate, budget);
  Approximation d(dividend, divisor, sign, base, settings.showPlaceCalculation,
                  settings.showTallyCalculation, showTrail, o.intermediate, lineCount,
                  counted ? &numbers : nullptr, budget, trail);

  if (d.showing()) WriteHeader(d, operation);
  long long k = 0;
  if (!FindLeadingPlace(d, o, k, refusal)) return refuse(QuotientOutcome::Kind::kStopped, refusal);
  if (d.showing()) {
    d.Line(Text());
    d.Line(u"Størsteart:");
    d.Line(u"(" + base + u")/" + BracketedExponent(k));
    d.Line(Text());
  }
  // Under rounding one place more is computed, to round by.
  const long long lowest = k - (o.count + (rounding ? 1 : 0)) + 1;
  if (lowest < -o.intermediate) {
    return refuse(QuotientOutcome::Kind::kStopped, Refusal::kTooFewIntermediatePlaces);
  }
  if (d.showing()) {
    d.Line(u"Gåger utfallet:");
    d.Line(d.Trial(u"+(" + sign + u"(+(q)·+(+(p)/+(o)))++(n))"));
    d.Line(Text());
  }
  const Text n = FindDigits(d, k, lowest);
  outcome.value = FormQuotient(n, k, o.count, rounding, o.intermediate);
  outcome.error =
      ApproximationError(dividend, divisor, outcome.value, k - o.count + 1, outcome.truncated);
  outcome.trail = std::move(d.trail());
  outcome.count = d.count();
  return outcome;
}

}  // namespace jelk
