// Random a·x=b with random options, checked against the exact fraction b/a:
// what the solve says of its digits is true, "Regn ut flere sifre" gives
// options whose solve shows only computed digits, and "Løs med disse valgene"
// takes a refused equation past the approximation's refusals with each
// option changed as little as it can be.
#include <gtest/gtest.h>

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

struct Case {
  Decimal a;
  Decimal b;
  SolveOptions options;

  std::u16string Equation() const { return FromUtf8(a.Typed() + "·x=" + b.Typed()); }
  std::string Trace() const {
    std::string trace = a.Typed() + "·x=" + b.Typed();
    for (const OptionEntry& entry : OptionTable()) {
      if (options.*entry.field != entry.defaultText) {
        trace += " --" + std::string(entry.flag) + " " + ToUtf8(options.*entry.field);
      }
    }
    return trace;
  }
};

Case RandomCase(std::mt19937& random, long long smallestLow, long long largestHigh) {
  const auto pick = [&random](long long low, long long high) {
    return std::uniform_int_distribution<long long>(low, high)(random);
  };
  Case c;
  c.a = Decimal{pick(1, 9999), pick(0, 2)};
  c.b = Decimal{pick(1, 99999) * (pick(0, 3) == 0 ? -1 : 1), pick(0, 2)};
  c.options.placeCount = DecimalText(pick(1, 6));
  c.options.intermediatePlaces = DecimalText(pick(0, 6));
  c.options.finalPlaces = DecimalText(pick(0, 5));
  c.options.smallestPlace = DecimalText(pick(smallestLow, 0));
  c.options.largestPlace = DecimalText(pick(0, largestHigh));
  c.options.roundApproximation = pick(0, 1) == 1 ? u"1" : u"0";
  c.options.roundFinal = pick(0, 1) == 1 ? u"1" : u"0";
  c.options.showPlaceCalculation = u"0";
  c.options.showTallyCalculation = u"0";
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

// What the outcome says of its digits holds for b/a.
void ExpectExactnessHolds(const Case& c, const SolveOutcome& outcome) {
  const Decimal shown = Shown(outcome);
  switch (outcome.exactness.kind) {
    case Exactness::Kind::kExact:
      EXPECT_EQ(shown.digits * Magnitude(c.a.digits) * PowerOfTen(c.b.places),
                c.b.digits * PowerOfTen(c.a.places) * PowerOfTen(shown.places));
      break;
    case Exactness::Kind::kApproximate:
      EXPECT_TRUE(TrueDownTo(c, shown, -shown.places));
      break;
    case Exactness::Kind::kDigitsNotComputed:
      if (outcome.exactness.computedDigits > 0 && shown.digits != 0) {
        EXPECT_TRUE(
            TrueDownTo(c, shown, LeadingPlace(shown) - outcome.exactness.computedDigits + 1));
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
    ExpectExactnessHolds(c, outcome);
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
