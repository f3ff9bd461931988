/*
 * Checks DivideMagnitudes from outside: each test fills a Division with operands and options, and
 * Divide turns it into settings, runs it and returns the outcome. The small helpers then take the
 * value or refusal from that outcome, or compare two outcomes. Fixed cases pin down values,
 * refusals, trail lines and line counts. The later tests set a run with the trail shown against
 * one with it hidden, which must agree in everything but the trail. No sink is passed, so a trail
 * that is shown arrives in the outcome.
 */
#include "division/division_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "options/solve_settings.h"
#include "testing/step_test_support.h"

namespace jelk {
namespace {

// The options of one division, at the defaults of the options area; the
// places are the texts of their fields, as typed.
struct Division {
  // Both operands carry a "+" of their own, as DivideMagnitudes takes magnitudes; a negative
  // quotient is asked for through sign alone.
  Text a;
  Text b;
  Text sign = u"+";
  bool showApproximation = false;
  bool rounding = false;
  // largest and smallest are powers of ten that bound the search for the leading place: 20 and -2
  // search from 0.01 upwards.
  Text largest = u"20";
  Text smallest = u"-2";
  // How many places are computed from the leading one down: 3 gives 123000 for 123456 : 1.
  Text count = u"3";
  // The decimals kept in the values of the trials, and so also the limit on what rounding can look
  // at.
  Text places = u"3";
  long long lineCount = 0;
  bool showPlace = true;
  bool showTally = true;
};

// The option texts go through ReadSettings first and the flags are set on its result, since
// assigning the settings afterwards would overwrite them. A text that does not read causes no
// failure here: it surfaces as kRefused from the division, and only if the division gets as far as
// approximating.
QuotientOutcome Divide(const Division& d, WorkBudget* budget = nullptr) {
  SolveOptions options;
  options.largestPlace = d.largest;
  options.smallestPlace = d.smallest;
  options.placeCount = d.count;
  options.intermediatePlaces = d.places;
  SolveSettings settings = ReadSettings(options);
  settings.showPlaceCalculation = d.showPlace;
  settings.showTallyCalculation = d.showTally;
  settings.showApproximation = d.showApproximation;
  settings.roundApproximation = d.rounding;
  return DivideMagnitudes(d.a, d.b, u":", d.sign, settings, d.lineCount, budget);
}

// Does not look at the kind, so a division that stops shows up as a wrong value; use StopRefusal
// or OptionRefusal where an ending without a value is expected.
Text Value(const Division& d) { return Divide(d).value; }

// Runs a division that must stop and gives the refusal it stops with.
Refusal StopRefusal(const Division& d) {
  const QuotientOutcome outcome = Divide(d);
  // EXPECT rather than ASSERT, because a fatal assertion of GoogleTest can stand only in a
  // function returning void. After a mismatch the refusal is still returned, and the caller's
  // comparison runs too.
  EXPECT_EQ(outcome.kind, QuotientOutcome::Kind::kStopped);
  return outcome.refusal;
}

// Runs a division whose options do not read and gives the refusal.
Refusal OptionRefusal(const Division& d) {
  const QuotientOutcome outcome = Divide(d);
  EXPECT_EQ(outcome.kind, QuotientOutcome::Kind::kRefused);
  return outcome.refusal;
}

// Compares kind, refusal, value, trail and count. The error bound and the truncated flag are left
// out, so a difference in those passes unnoticed.
void ExpectSameOutcome(const QuotientOutcome& a, const QuotientOutcome& b,
                       const std::string& what) {
  EXPECT_EQ(a.kind, b.kind) << what;
  EXPECT_EQ(a.refusal, b.refusal) << what;
  EXPECT_EQ(ToUtf8(a.value), ToUtf8(b.value)) << what;
  EXPECT_EQ(a.trail, b.trail) << what;
  EXPECT_EQ(a.count, b.count) << what;
}

// std::count gives a signed number; the cast lets callers compare with unsigned literals such as
// 2u.
std::size_t Occurrences(const std::vector<Text>& lines, const Text& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(DivideStep, Quotients) {
  struct Case {
    Division d;
    const char16_t* value;
  };
  std::vector<Case> cases = {
      {{u"+12", u"+5"}, u"+2.400"},       {{u"+2", u"+3"}, u"+0.666"},
      {{u"+10", u"+5"}, u"+2.000"},       {{u"+50", u"+5"}, u"+10.000"},
      {{u"+12", u"+5", u"-"}, u"-2.400"}, {{u"+2", u"+3", u"-"}, u"-0.666"},
  };
  // Here rounding uses up the last of the intermediate places: 12 : 5 with three of them leaves
  // 2.40, and 2 : 3 with four becomes 0.667 from 0.6666. The sign takes no part, so -0.666… goes
  // to -0.667, away from zero.
  Case rounded{{u"+12", u"+5"}, u"+2.40"};
  rounded.d.rounding = true;
  cases.push_back(rounded);
  Case sign_rounded{{u"+2", u"+3", u"-"}, u"-0.667"};
  sign_rounded.d.rounding = true;
  sign_rounded.d.places = u"4";
  cases.push_back(sign_rounded);
  // The smallest place as a letter: "W" is -2, "M" is 3.
  Case w{{u"+12", u"+5"}, u"+2.400"};
  w.d.smallest = u"W";
  cases.push_back(w);
  Case m{{u"+50000", u"+5"}, u"+10000.000"};
  m.d.smallest = u"M";
  cases.push_back(m);
  for (const Case& c : cases) {
    EXPECT_EQ(Value(c.d), c.value) << ToUtf8(c.d.a) << " : " << ToUtf8(c.d.b);
  }
}

// The trail is shown, so the comparison also covers how the place is written in it. 500 : 4 is
// 125, whose leading place is 2; with "M", which is 3, both runs therefore stop, and the pair is
// compared on its refusal instead of a value.
TEST(DivideStep, LetterPlacesActAsTheirNumbers) {
  const std::pair<const char16_t*, const char16_t*> letters[] = {
      {u"M", u"3"},  {u"N", u"2"},  {u"Å", u"1"},  {u"I", u"0"},
      {u"V", u"-1"}, {u"W", u"-2"}, {u"X", u"-3"},
  };
  for (const auto& [letter, number] : letters) {
    Division by_letter{u"+500", u"+4"};
    by_letter.showApproximation = true;
    by_letter.smallest = letter;
    Division by_number = by_letter;
    by_number.smallest = number;
    ExpectSameOutcome(Divide(by_letter), Divide(by_number), ToUtf8(letter));
  }
  Division m{u"+12", u"+5"};
  m.smallest = u"M";
  EXPECT_EQ(StopRefusal(m), Refusal::kSmallestPlaceTooLarge);
}

// A zero on either side settles the result without a trial. The line count must come back as the
// 17 it started with, and the trail stays empty even when it is asked for. A zero dividend still
// takes the result sign, giving "-0".
TEST(DivideStep, NoApproximationForZeros) {
  const auto expectValueAlone = [](const Division& d, const char16_t* value) {
    const QuotientOutcome outcome = Divide(d);
    EXPECT_EQ(outcome.kind, QuotientOutcome::Kind::kValue) << ToUtf8(value);
    EXPECT_EQ(outcome.value, value);
    EXPECT_TRUE(outcome.trail.empty()) << ToUtf8(value);
    EXPECT_EQ(outcome.count, 17) << ToUtf8(value);
  };
  Division zero{u"+0", u"+7", u"-"};
  zero.lineCount = 17;
  zero.showApproximation = true;
  expectValueAlone(zero, u"-0");
  zero.sign = u"+";
  expectValueAlone(zero, u"+0");
  Division by_zero{u"+7", u"+0"};
  by_zero.lineCount = 17;
  expectValueAlone(by_zero, u"Ingen utfall.");
  // Options are not read when nothing is approximated.
  by_zero.largest = u"x";
  expectValueAlone(by_zero, u"Ingen utfall.");
}

TEST(DivideStep, Failures) {
  // Three computed places of 2 : 3 are 0.666, and rounding them needs a fourth decimal, but only
  // three are kept.
  Division rounded{u"+2", u"+3"};
  rounded.rounding = true;
  EXPECT_EQ(StopRefusal(rounded), Refusal::kTooFewIntermediatePlaces);
  // The quotient 0.001 leads at place -3, one below the default smallest place of -2.
  Division below{u"+0.001", u"+1"};
  EXPECT_EQ(StopRefusal(below), Refusal::kSmallestPlaceTooLarge);
  Division above{u"+10000000000000000000000000", u"+1"};
  EXPECT_EQ(StopRefusal(above), Refusal::kLargestPlaceTooSmall);
  // One place more and the quotient fits.
  above.largest = u"25";
  EXPECT_EQ(Value(above), u"+10000000000000000000000000.000");
  // Equal places: the only place either fits or fails.
  Division one_place{u"+12", u"+5"};
  // The search accepts a place when the trial is exactly zero there or when the next place
  // overshoots. At place 0 the trial for 12 : 5 is 1·5 - 12 = -7, and no higher place is left to
  // overshoot, so it stops although 2.4 does lead at 0. For 5 : 5 the trial is 1·5 - 5 = 0, which
  // settles it at once.
  one_place.largest = u"0";
  one_place.smallest = u"0";
  EXPECT_EQ(StopRefusal(one_place), Refusal::kLargestPlaceTooSmall);
  one_place.a = u"+5";
  EXPECT_EQ(Value(one_place), u"+1.000");
}

// Each case spoils one field and leaves the rest at defaults that read. Letters count only for the
// smallest place, and only singly: "M" as the largest and "MN" as the smallest are both refused.
// Places reach from -100000 to 100000, so "100000" does read as the smallest place and fails only
// for lying above the largest, 20.
TEST(DivideStep, OptionRefusals) {
  const Refusal largest = Refusal::kLargestPlace;
  const Refusal smallest = Refusal::kSmallestPlace;
  const Refusal count = Refusal::kPlaceCount;
  const Refusal places = Refusal::kIntermediatePlaces;
  const Refusal order = Refusal::kSmallestAboveLargest;
  struct Case {
    Text Division::*field;
    const char16_t* text;
    Refusal refusal;
  };
  const Case cases[] = {
      {&Division::largest, u"", largest},
      {&Division::largest, u"2x", largest},
      {&Division::largest, u"100001", largest},
      {&Division::largest, u"-100001", largest},
      {&Division::largest, u"1.5", largest},
      {&Division::largest, u"M", largest},
      {&Division::smallest, u"", smallest},
      {&Division::smallest, u"Y", smallest},
      {&Division::smallest, u"-100001", smallest},
      {&Division::smallest, u"MN", smallest},
      {&Division::smallest, u"21", order},
      {&Division::smallest, u"100000", order},
      {&Division::count, u"0", count},
      {&Division::count, u"100001", count},
      {&Division::count, u" ", count},
      {&Division::places, u"-1", places},
      {&Division::places, u"100001", places},
      {&Division::places, u"3a", places},
  };
  for (const Case& c : cases) {
    Division d{u"+12", u"+5"};
    // The member access c.field binds tighter than the pointer-to-member operator, so this assigns
    // to the field of d that the case names.
    d.*c.field = c.text;
    EXPECT_EQ(OptionRefusal(d), c.refusal) << ToUtf8(c.text);
  }
  // The options are read in order: the largest place first.
  Division both{u"+12", u"+5"};
  both.largest = u"x";
  both.places = u"x";
  EXPECT_EQ(OptionRefusal(both), largest);
  // Blanks around a whole number, and its sign, are allowed.
  Division blanks{u"+12", u"+5"};
  blanks.largest = u" +20 ";
  blanks.smallest = u" -2";
  blanks.count = u"3 ";
  blanks.places = u" 3 ";
  EXPECT_EQ(Value(blanks), u"+2.400");
}

// When the computed places end above the units, zeros fill the gap: 123456 with three places is
// 123000. Rounding looks at one digit beyond the count and no further: 124999 with two places sees
// the 4 and gives 120000. A carry may lengthen the number: 995 with two places is 99 tens and a 5,
// so 100 tens, 1000.
TEST(DivideStep, WholeNumberPlaces) {
  struct Case {
    const char16_t* a;
    const char16_t* count;
    const char16_t* places;
    bool rounding;
    const char16_t* value;
  };
  const Case cases[] = {
      {u"+123456", u"3", u"3", false, u"+123000.000"}, {u"+123456", u"3", u"0", false, u"+123000"},
      {u"+125000", u"2", u"3", true, u"+130000.000"},  {u"+125000", u"2", u"0", true, u"+130000"},
      {u"+124999", u"2", u"0", true, u"+120000"},      {u"+995", u"2", u"0", true, u"+1000"},
      {u"+123456", u"6", u"0", false, u"+123456"},     {u"+123456", u"6", u"1", true, u"+123456"},
      {u"+12", u"1", u"2", false, u"+10.00"},
  };
  for (const Case& c : cases) {
    Division d{c.a, u"+1"};
    d.count = c.count;
    d.places = c.places;
    d.rounding = c.rounding;
    d.showPlace = false;
    d.showTally = false;
    EXPECT_EQ(Value(d), c.value) << ToUtf8(c.a) << " with " << ToUtf8(c.count) << " places";
  }
  // Without rounding a negative quotient is cut toward zero, just as a positive one is.
  Division negative{u"+123456", u"+1", u"-"};
  negative.places = u"0";
  EXPECT_EQ(Value(negative), u"-123000");
}

TEST(DivideStep, RoundsByTheLowestComputedPlace) {
  // With more intermediate places than the places computed, the rounding
  // digit is the one at the extra place, not a trailing zero.
  Division d{u"+2", u"+3"};
  // Three places and the extra one give 0.6666, kept to five decimals as 0.66660. The 6 at the
  // extra place rounds it to 0.667, written 0.6670; going by the last decimal, a filled-in 0,
  // would leave 0.6666.
  d.rounding = true;
  d.places = u"5";
  EXPECT_EQ(Value(d), u"+0.6670");
  Division units{u"+12", u"+5"};
  units.rounding = true;
  // One place gives the digit 2, and the extra digit 4 rounds it down.
  units.count = u"1";
  EXPECT_EQ(Value(units), u"+2.00");
}

// The first lines of a trail.
std::vector<Text> FirstLines(const std::vector<Text>& trail, std::size_t count) {
  // The minimum keeps the end iterator inside a trail shorter than asked for; the comparison with
  // the expected lines then fails in the ordinary way.
  return std::vector<Text>(trail.begin(), trail.begin() + std::min(count, trail.size()));
}

// A trial works out y = m·5 - 12: negative means m is too small, positive that it overshoots. The
// first, with m = 0.01, gives -11.950, so the search goes on. The leading place is tried at -2,
// -1, 0, 1 and again at 0, which makes five trials. With the eleven digit trials and three partial
// quotients the count is 5·4 + 11·8 + 3·4 = 120.
TEST(DivideStep, TrailHeaderOf12By5) {
  Division d{u"+12", u"+5"};
  d.showApproximation = true;
  const QuotientOutcome outcome = Divide(d);
  ASSERT_EQ(outcome.kind, QuotientOutcome::Kind::kValue);
  EXPECT_EQ(outcome.value, u"+2.400");
  const std::vector<Text> header = {u"Tilnærming:",
                                    u"+(+(12):+(5))=+(x)",
                                    u"+(12)=+(+(x)·+(5))",
                                    u"+(+(+(x)·+(5))-+(12))=+(0)",
                                    u"+(+(+(m)·+(5))-+(12))=+(y)",
                                    u"+(y)=+(+(+(m)·+(5))-+(12))",
                                    u"",
                                    u"Gåger størstearten:",
                                    u"+(y)=+(+(+(+(p)/+(o))·+(5))-+(12))",
                                    u"",
                                    u"+(y)=+(+(+(+(A)/-(2))·+(5))-+(12))",
                                    u"+(y)=+(+(++(0.01)·+(5))-+(12))",
                                    u"+(y)=",
                                    u"+(+(+(0.01)·+(5))-+(12))="};
  const std::vector<Text>& trail = outcome.trail;
  EXPECT_EQ(FirstLines(trail, header.size()), header);
  EXPECT_TRUE(HoldsRun(trail, {u"-(11.950)", u"+(y)<+(0)", u""}));
  EXPECT_TRUE(HoldsRun(trail, {u"", u"Størsteart:", u"(A)/+(0)", u"", u"Gåger utfallet:",
                               u"+(y)=+(+(+(+(+(q)·+(+(p)/+(o)))++(n))·+(5))-+(12))", u"",
                               u"+(y)=+(+(+(+(+(0)·+(+(A)/+(0)))++(0))·+(5))-+(12))",
                               u"+(y)=+(+(+(+(+(0)·+(1))++(0))·+(5))-+(12))"}));
  // The first digit is 2 (3 overshoots); the partial quotient becomes 2, then 2.4.
  EXPECT_TRUE(HoldsRun(trail, {u"+(z)=", u"+(+(0)++(+(2)·+(1)))="}));
  EXPECT_TRUE(HoldsRun(trail, {u"+(z)=", u"+(+(2.000)++(+(4)·+(0.1)))="}));
  EXPECT_TRUE(HoldsRun(trail, {u"+(y)=+(+(+(+(+(0)·+(0.01))++(2.400))·+(5))-+(12))"}));
  EXPECT_TRUE(EndsWithRun(trail, {u"+(2.400)", u""}));
  // Five trials of the leading place (four counted lines each), eleven digit
  // trials (eight each) and three partial quotients (four each).
  EXPECT_EQ(outcome.count, 120);
}

// The minus moves onto the unknown, and each trial puts it before a value that is negative too.
// The two cancel, as when --(0.01) becomes +(0.01), so y has the same meaning as for a positive
// quotient: below zero is too small. Only the partial quotients are gathered with the minus.
TEST(DivideStep, TrailWithNegativeSign) {
  Division d{u"+12", u"+5", u"-"};
  d.showApproximation = true;
  const std::vector<Text> trail = Divide(d).trail;
  EXPECT_EQ(FirstLines(trail, 5),
            (std::vector<Text>{u"Tilnærming:", u"-(+(12):+(5))=+(x)", u"+(+(12):+(5))=-(x)",
                               u"+(12)=+(-(x)·+(5))", u"+(+(-(x)·+(5))-+(12))=+(0)"}));
  EXPECT_TRUE(
      HoldsRun(trail, {u"+(y)=+(+(-(-(A)/-(2))·+(5))-+(12))", u"+(y)=+(+(--(0.01)·+(5))-+(12))",
                       u"+(y)=+(+(+(0.01)·+(5))-+(12))"}));
  EXPECT_TRUE(HoldsRun(trail, {u"+(y)=+(+(-(+(-(4)·+(0.1))+-(2.000))·+(5))-+(12))"}));
  EXPECT_TRUE(HoldsRun(trail, {u"+(z)=", u"+(+(0)++(-(2)·+(1)))="}));
}

// For 10 : 5, place 0 gives 1·5 - 10 = -5 and place 1 gives 10·5 - 10 = 40, an overshoot. The
// search returns to place 0 and writes its trial again, hence two occurrences. For 50 : 5, place 1
// gives exactly zero, so nothing is walked back and 100 is never tried.
TEST(DivideStep, TenByFiveWalksBackOnePlace) {
  Division d{u"+10", u"+5"};
  d.showApproximation = true;
  const QuotientOutcome ten = Divide(d);
  EXPECT_EQ(ten.value, u"+2.000");
  EXPECT_EQ(Occurrences(ten.trail, u"+(y)=+(+(+(+(A)/+(0))·+(5))-+(10))"), 2u);
  EXPECT_EQ(Occurrences(ten.trail, u"+(y)=+(+(+(+(A)/+(1))·+(5))-+(10))"), 1u);
  EXPECT_TRUE(HoldsRun(ten.trail, {u"Størsteart:", u"(A)/+(0)", u""}));

  Division fifty{u"+50", u"+5"};
  fifty.showApproximation = true;
  const QuotientOutcome quotient = Divide(fifty);
  EXPECT_EQ(quotient.value, u"+10.000");
  EXPECT_EQ(Occurrences(quotient.trail, u"+(y)=+(+(+(+(A)/+(1))·+(5))-+(50))"), 1u);
  EXPECT_EQ(Occurrences(quotient.trail, u"+(y)=+(+(++(10)·+(5))-+(50))"), 1u);
  EXPECT_EQ(Occurrences(quotient.trail, u"+(y)=+(+(++(100)·+(5))-+(50))"), 0u);
  EXPECT_TRUE(HoldsRun(quotient.trail, {u"Størsteart:", u"(A)/+(1)", u""}));
}

// The line count must not depend on whether lines are written: a hidden trail still counts the
// lines it would have had, with either setting of the two work flags.
TEST(DivideStep, CountWithoutTrail) {
  const Division divisions[] = {
      {u"+12", u"+5"},     {u"+2", u"+3", u"-"}, {u"+10", u"+5"},
      {u"+123456", u"+7"}, {u"+0.5", u"+0.25"},
  };
  for (Division d : divisions) {
    d.lineCount = 5;
    for (const bool flags : {false, true}) {
      d.showPlace = flags;
      d.showTally = flags;
      d.showApproximation = true;
      const QuotientOutcome shown = Divide(d);
      d.showApproximation = false;
      const QuotientOutcome hidden = Divide(d);
      ASSERT_EQ(hidden.kind, QuotientOutcome::Kind::kValue);
      EXPECT_EQ(hidden.value, shown.value);
      EXPECT_TRUE(hidden.trail.empty());
      EXPECT_EQ(hidden.count, shown.count) << ToUtf8(d.a) << " : " << ToUtf8(d.b);
      // Guards against both runs agreeing only because neither added anything to the starting
      // count of 5.
      EXPECT_NE(hidden.count, 5);
    }
  }
}

// With the trail hidden a wide range of places costs a comparison of a few
// digits per place, and the quotient comes out; written, the trials of so
// many places end on the budget.
TEST(DivideStep, WideRangeEndsByTheBudgetOnlyWhenWritten) {
  // The quotient leads at place -1, so the search climbs through about 100,000 places before it
  // ends. Written, each trial spends budget on the length of several lines, which passes 2,000,000
  // long before that.
  Division d{u"+1", u"+3"};
  d.smallest = u"-100000";
  d.largest = u"100000";
  d.showPlace = false;
  d.showTally = false;
  WorkBudget hidden(2'000'000);
  EXPECT_EQ(Divide(d, &hidden).value, u"+0.333");
  d.showApproximation = true;
  // A budget of its own, so that what the hidden run spent does not count here. Running out
  // arrives as an exception, not as a kStopped outcome.
  WorkBudget written(2'000'000);
  EXPECT_THROW(Divide(d, &written), WorkBudgetExceeded);
}

// A number of up to seven digits, now and then with a point, or a leading
// zero as a typed number may have it.
Text RandomNumber(std::mt19937& random) {
  const int digits = 1 + static_cast<int>(random() % 7);
  // Half the time whole equals digits, which the loop index never reaches, so no point is written.
  // Otherwise the point goes before digit number whole, counted from zero: five digits with whole
  // 2 give +12.345. At least one digit thus stands on each side of a point.
  const int whole = random() % 2 == 0 ? digits : 1 + static_cast<int>(random() % digits);
  Text out = u"+";
  for (int k = 0; k < digits; ++k) {
    if (k == whole) out += u'.';
    out += static_cast<char16_t>(u'0' + random() % 10);
  }
  // Inserted at index 1, behind the sign. Digits are drawn freely, so zero operands also occur.
  if (random() % 8 == 0) out.insert(1, u"0");
  return out;
}

// Every value of a trial is cut to M places, so y is zero while F · b and a
// lie less than 10^-M apart: 0.004 − 0.0035 counts as zero, and 0.0035 : 2
// to three places finds the digit 2 where the exact comparison would find 1.
TEST(DivideStep, DifferencesCutToZeroCountAsZero) {
  Division d{u"+0.0035", u"+2"};
  d.smallest = u"-3";
  d.count = u"1";
  // With 2 at place -3 the difference is 0.004 - 0.0035 = 0.0005, cut to 0.000; with 1 it is
  // -0.0015, cut to -0.001 and still below zero. The hidden run must apply the same cut to reach
  // the same digit.
  for (const bool trail : {true, false}) {
    d.showApproximation = trail;
    EXPECT_EQ(Value(d), u"+0.002") << "trail " << trail;
  }
}

// The trials worked out on numbers (trail hidden) and written out (trail
// shown) give the same value, the same count and the same messages, whatever
// the operands, the places and the options.
TEST(DivideStep, HiddenTrailGivesTheWrittenOutcome) {
  // A fixed seed, and remainders instead of library distributions, whose results may differ
  // between implementations, keep the 600 divisions the same on every run.
  std::mt19937 random(15);
  const char16_t* letters[] = {u"M", u"N", u"Å", u"I", u"V", u"W", u"X"};
  for (int run = 0; run < 600; ++run) {
    // Braces evaluate their initialisers from left to right, so the dividend is always drawn
    // before the divisor; parentheses of a call would not promise that.
    Division d{RandomNumber(random), RandomNumber(random)};
    d.sign = random() % 2 == 0 ? u"+" : u"-";
    const long long smallest = -static_cast<long long>(random() % 9);
    // A letter replaces the number drawn and may lie above the largest place, so refused options
    // are among the outcomes compared.
    d.smallest = random() % 6 == 0 ? Text(letters[random() % 7]) : DecimalText(smallest);
    // One time in five the range shrinks to the single place drawn as a number, which tends to
    // bring about stops.
    d.largest = DecimalText(random() % 5 == 0 ? smallest : static_cast<long long>(random() % 9));
    d.count = DecimalText(1 + static_cast<long long>(random() % 5));
    d.places = DecimalText(static_cast<long long>(random() % 9));
    d.rounding = random() % 3 == 0;
    d.lineCount = static_cast<long long>(random() % 50);
    d.showPlace = false;
    // Work lines for tallies are asked for in about one run in ten. Evaluation on digits is ruled
    // out when they are written, so those runs take the general route.
    d.showTally = random() % 10 == 0;
    d.showApproximation = true;
    const QuotientOutcome written = Divide(d);
    d.showApproximation = false;
    const QuotientOutcome counted = Divide(d);
    const std::string what =
        ToUtf8(d.a + u" : " + d.b + u" sign " + d.sign + u" places " + d.smallest + u".." +
               d.largest + u" count " + d.count + u" M " + d.places) +
        " rounding " + (d.rounding ? "1" : "0");
    // A different kind or refusal ends the whole test, since the comparisons below would say
    // little; differences in value or count are recorded and the runs go on.
    ASSERT_EQ(counted.kind, written.kind) << what;
    ASSERT_EQ(counted.refusal, written.refusal) << what;
    EXPECT_EQ(ToUtf8(counted.value), ToUtf8(written.value)) << what;
    EXPECT_TRUE(counted.trail.empty()) << what;
    EXPECT_EQ(counted.count, written.count) << what;
  }
}

}  // namespace
}  // namespace jelk
