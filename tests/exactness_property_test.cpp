// Random a·x=b with random options, checked against the exact fraction b/a:
// what the solve says of its digits is true, "Regn ut flere sifre" gives
// options whose solve shows only computed digits, and "Løs med disse valgene"
// takes a refused equation past the approximation's refusals with each
// option changed as little as it can be. Random (a·x)/2=(u·u):(v·v), whose
// two values ±u/(v·a) are found through an approximated quotient, a root and
// another quotient, check the same of a result of several values.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "offers/option_offers.h"
#include "solve/solve_command.h"

namespace jelk {
namespace {

__extension__ typedef __int128 Wide;

Wide PowerOfTen(long long n) {
  Wide p = 1;
  for (long long k = 0; k < n; ++k) p *= 10;
  return p;
}

Wide Magnitude(Wide v) { return v < 0 ? -v : v; }

// A decimal number digits / 10^places.
struct Decimal {
  Wide digits = 0;
  long long places = 0;

  std::string Typed() const {
    std::string s = std::to_string(static_cast<long long>(Magnitude(digits)));
    if (places > 0) {
      s.insert(0, std::string(static_cast<std::size_t>(std::max<long long>(
                                  0, places + 1 - static_cast<long long>(s.size()))),
                              '0'));
      s.insert(s.size() - static_cast<std::size_t>(places), ".");
    }
    return (digits < 0 ? "-" : "") + s;
  }
};

Decimal ReadDecimal(const std::string& text) {
  Decimal d;
  bool negative = false;
  bool afterPoint = false;
  for (char c : text) {
    if (c == '-') negative = true;
    if (c == '.') afterPoint = true;
    if (c < '0' || c > '9') continue;
    d.digits = d.digits * 10 + (c - '0');
    if (afterPoint) ++d.places;
  }
  if (negative) d.digits = -d.digits;
  return d;
}

// The options that differ from their defaults, as jelk-cli's.
std::string OptionsTrace(const SolveOptions& options) {
  std::string trace;
  for (const OptionEntry& entry : OptionTable()) {
    if (options.*entry.field != entry.defaultText) {
      trace += " --" + std::string(entry.flag) + " " + ToUtf8(options.*entry.field);
    }
  }
  return trace;
}

struct Case {
  Decimal a;
  Decimal b;
  SolveOptions options;

  std::u16string Equation() const { return FromUtf8(a.Typed() + "·x=" + b.Typed()); }
  std::string Trace() const { return a.Typed() + "·x=" + b.Typed() + OptionsTrace(options); }
};

long long Pick(std::mt19937& random, long long low, long long high) {
  return std::uniform_int_distribution<long long>(low, high)(random);
}

SolveOptions RandomOptions(std::mt19937& random, long long smallestLow, long long largestHigh) {
  const auto pick = [&random](long long low, long long high) { return Pick(random, low, high); };
  SolveOptions options;
  options.placeCount = DecimalText(pick(1, 6));
  options.intermediatePlaces = DecimalText(pick(0, 6));
  options.finalPlaces = DecimalText(pick(0, 5));
  options.smallestPlace = DecimalText(pick(smallestLow, 0));
  options.largestPlace = DecimalText(pick(0, largestHigh));
  options.roundApproximation = pick(0, 1) == 1 ? u"1" : u"0";
  options.roundFinal = pick(0, 1) == 1 ? u"1" : u"0";
  options.showPlaceCalculation = u"0";
  options.showTallyCalculation = u"0";
  return options;
}

Case RandomCase(std::mt19937& random, long long smallestLow, long long largestHigh) {
  Case c;
  c.a = Decimal{Pick(random, 1, 9999), Pick(random, 0, 2)};
  c.b = Decimal{Pick(random, 1, 99999) * (Pick(random, 0, 3) == 0 ? -1 : 1), Pick(random, 0, 2)};
  c.options = RandomOptions(random, smallestLow, largestHigh);
  return c;
}

// The shown result as a decimal: the line under "Utfall:".
Decimal Shown(const SolveOutcome& outcome) {
  return ReadDecimal(ToUtf8(outcome.Lines()[3]).substr(2));
}

// Whether shown, cut at `place`, lies within one unit of that place of
// b/a: the true value cut or rounded there.
bool TrueDownTo(const Case& c, const Decimal& shown, long long place) {
  const long long f = shown.places;
  // Scaled by 10^f · |a| · 10^(b's places): shown · a against b.
  Wide cut = shown.digits;
  if (place > -f) {
    const Wide unit = PowerOfTen(place + f);
    cut = cut / unit * unit;
  }
  const Wide left = cut * Magnitude(c.a.digits) * PowerOfTen(c.b.places);
  const Wide right = c.b.digits * PowerOfTen(c.a.places) * PowerOfTen(f);
  return Magnitude(left - right) <=
         PowerOfTen(place + f) * Magnitude(c.a.digits) * PowerOfTen(c.b.places);
}

long long LeadingPlace(const Decimal& d) {
  long long digits =
      static_cast<long long>(std::to_string(static_cast<long long>(Magnitude(d.digits))).size());
  return digits - 1 - d.places;
}

// What the outcome says of its digits holds for b/a, shown as `shown`.
void ExpectExactnessHolds(const Case& c, const Exactness& exactness, const Decimal& shown) {
  switch (exactness.kind) {
    case Exactness::Kind::kExact:
      EXPECT_EQ(shown.digits * Magnitude(c.a.digits) * PowerOfTen(c.b.places),
                c.b.digits * PowerOfTen(c.a.places) * PowerOfTen(shown.places));
      break;
    case Exactness::Kind::kApproximate:
      EXPECT_TRUE(TrueDownTo(c, shown, -shown.places));
      break;
    case Exactness::Kind::kDigitsNotComputed:
      if (exactness.computedDigits > 0 && shown.digits != 0) {
        EXPECT_TRUE(TrueDownTo(c, shown, LeadingPlace(shown) - exactness.computedDigits + 1));
      }
      break;
  }
}

bool IsApproximationRefusal(const SolveOutcome& outcome) {
  return outcome.kind != SolveOutcome::Kind::kLines &&
         (outcome.refusal == Refusal::kSmallestPlaceTooLarge ||
          outcome.refusal == Refusal::kLargestPlaceTooSmall ||
          outcome.refusal == Refusal::kTooFewIntermediatePlaces);
}

TEST(Exactness, RandomQuotientsSayTrulyHowExactTheyAreAndComputeMoreDigits) {
  std::mt19937 random(38);
  int offered = 0;
  for (int k = 0; k < 400; ++k) {
    const Case c = RandomCase(random, -4, 6);
    SCOPED_TRACE(c.Trace());
    const SolveOutcome outcome = SolveEquation(c.Equation(), c.options);
    const OptionOffer offer = OfferMoreDigits(c.Equation(), c.options);
    if (outcome.kind != SolveOutcome::Kind::kLines) {
      EXPECT_EQ(offer.refusal, OfferRefusal::kNotSolved);
      continue;
    }
    ExpectExactnessHolds(c, outcome.exactness, Shown(outcome));
    if (outcome.exactness.kind != Exactness::Kind::kDigitsNotComputed) {
      EXPECT_EQ(offer.refusal, OfferRefusal::kNothingToCompute);
      continue;
    }
    // A single quotient always gets its digits with enough places.
    ASSERT_TRUE(offer.Offers()) << ToUtf8(OfferRefusalText(offer.refusal));
    ++offered;
    Case more = c;
    more.options = WithChanges(c.options, offer.changes);
    const SolveOutcome computed = SolveEquation(more.Equation(), more.options);
    ASSERT_EQ(computed.kind, SolveOutcome::Kind::kLines);
    EXPECT_NE(computed.exactness.kind, Exactness::Kind::kDigitsNotComputed);
    const Decimal shown = Shown(computed);
    EXPECT_TRUE(TrueDownTo(more, shown, -shown.places));
  }
  EXPECT_GT(offered, 50);
}

// (a·x)/2=(u·u):(v·v), whose values are ±u/(v·a).
struct SetCase {
  Decimal a;
  long long u = 1;
  long long v = 1;
  SolveOptions options;

  std::u16string Equation() const {
    const std::string u2 = std::to_string(u) + "·" + std::to_string(u);
    const std::string v2 = std::to_string(v) + "·" + std::to_string(v);
    return FromUtf8("(" + a.Typed() + "·x)/2=(" + u2 + "):(" + v2 + ")");
  }
  // The value of the sign of `shown` as b/a, for the checks of a·x=b.
  Case ValueNear(const Decimal& shown) const {
    return Case{Decimal{a.digits * v, a.places}, Decimal{shown.digits < 0 ? -u : u, 0}, options};
  }
  std::string Trace() const { return ToUtf8(Equation()) + OptionsTrace(options); }
};

// Random options with room for the quotients of a set case: the places that
// the approximation's refusals ask for, so that most cases are solved.
SolveOptions RoomyOptions(std::mt19937& random) {
  SolveOptions options = RandomOptions(random, -4, 6);
  const long long count = Pick(random, 1, 6);
  options.placeCount = DecimalText(count);
  options.intermediatePlaces = DecimalText(count + Pick(random, 1, 3));
  options.finalPlaces = DecimalText(Pick(random, 1, 6));
  options.smallestPlace = DecimalText(-count - 6);
  options.largestPlace = u"6";
  return options;
}

// The values of a result line such as x=-0.238 eller x=0.238.
std::vector<Decimal> ShownValues(const SolveOutcome& outcome) {
  std::string line = ToUtf8(outcome.Lines()[3]).substr(2);
  std::vector<Decimal> values;
  const std::string separator = " eller x=";
  for (std::size_t end = 0; end != std::string::npos; line.erase(0, end + separator.size())) {
    end = line.find(separator);
    values.push_back(ReadDecimal(line.substr(0, end)));
  }
  return values;
}

// What a set's outcome says of its digits holds for each of its values, and
// "Regn ut flere sifre" gives options whose solve shows only computed digits
// of every value, or says why it offers nothing.
TEST(Exactness, RandomSetsOfTwoValuesSayTrulyHowExactTheyAreAndComputeMoreDigits) {
  std::mt19937 random(3836);
  int twoValues = 0;
  int notComputed = 0;
  int offered = 0;
  for (int k = 0; k < 300; ++k) {
    SetCase c;
    c.a = Decimal{Pick(random, 1, 999), Pick(random, 0, 2)};
    c.u = Pick(random, 1, 99);
    c.v = Pick(random, 1, 99);
    c.options = RoomyOptions(random);
    SCOPED_TRACE(c.Trace());
    const SolveOutcome outcome = SolveEquation(c.Equation(), c.options);
    if (outcome.kind != SolveOutcome::Kind::kLines) continue;
    const std::vector<Decimal> values = ShownValues(outcome);
    twoValues += values.size() == 2 ? 1 : 0;
    for (const Decimal& shown : values) {
      ExpectExactnessHolds(c.ValueNear(shown), outcome.exactness, shown);
    }
    if (outcome.exactness.kind != Exactness::Kind::kDigitsNotComputed) continue;
    ++notComputed;
    const OptionOffer offer = OfferMoreDigits(c.Equation(), c.options);
    if (!offer.Offers()) {
      EXPECT_NE(offer.refusal, OfferRefusal::kNothingToCompute);
      EXPECT_NE(offer.refusal, OfferRefusal::kNotSolved);
      continue;
    }
    ++offered;
    SetCase more = c;
    more.options = WithChanges(c.options, offer.changes);
    const SolveOutcome computed = SolveEquation(more.Equation(), more.options);
    ASSERT_EQ(computed.kind, SolveOutcome::Kind::kLines);
    EXPECT_NE(computed.exactness.kind, Exactness::Kind::kDigitsNotComputed);
    for (const Decimal& shown : ShownValues(computed)) {
      EXPECT_TRUE(TrueDownTo(more.ValueNear(shown), shown, -shown.places));
    }
  }
  std::cout << "sets: 300 equations, " << twoValues << " with two values, " << notComputed
            << " with digits not computed, " << offered << " offered more digits\n";
  EXPECT_GT(twoValues, 100);
  EXPECT_GT(notComputed, 30);
  EXPECT_GT(offered, 20);
}

TEST(Exactness, RefusedQuotientsGetTheFewestChangesThatSolveThem) {
  std::mt19937 random(3838);
  int refused = 0;
  for (int k = 0; refused < 150 && k < 5000; ++k) {
    const Case c = RandomCase(random, -2, 3);
    const SolveOutcome outcome = SolveEquation(c.Equation(), c.options);
    if (!IsApproximationRefusal(outcome)) continue;
    ++refused;
    SCOPED_TRACE(c.Trace());
    const OptionOffer offer = OfferRefusalFix(c.Equation(), c.options);
    ASSERT_TRUE(offer.Offers()) << ToUtf8(OfferRefusalText(offer.refusal));
    ASSERT_FALSE(offer.changes.empty());
    const SolveOptions fixed = WithChanges(c.options, offer.changes);
    const SolveOutcome solved = SolveEquation(c.Equation(), fixed);
    EXPECT_FALSE(IsApproximationRefusal(solved));
    EXPECT_NE(solved.refusal, Refusal::kTooLong);
    // Each changed option one step back towards what it was brings a
    // refusal back: none is changed more than it needs.
    for (const OptionChange& change : offer.changes) {
      const long long was = ReadOption(*change.option, c.options.*change.option->field).number;
      const long long is = ReadOption(*change.option, change.text).number;
      SolveOptions back = fixed;
      back.*change.option->field = DecimalText(is + (was > is ? 1 : -1));
      EXPECT_TRUE(IsApproximationRefusal(SolveEquation(c.Equation(), back)))
          << change.option->flag << " " << ToUtf8(change.text);
    }
  }
  EXPECT_EQ(refused, 150);
}

}  // namespace
}  // namespace jelk
