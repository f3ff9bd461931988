#include "division/division_step.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "testing/text_forms.h"

namespace jelk {
namespace {

// The options of one division, at the defaults of the options area.
struct Division {
  Text a;
  Text b;
  Text sign = u"+";
  Text showApproximation = u"0";
  Text rounding = u"0";
  Text largest = u"20";
  Text smallest = u"-2";
  Text count = u"3";
  Text places = u"3";
  Text lineCount = u"0";
  Text showPlace = u"1";
  Text showTally = u"1";
};

Text Divide(const Division& d, Text* message = nullptr, WorkBudget* budget = nullptr) {
  return DivideStepText(d.a, d.b, u":", d.sign, u"#1,1¤A/0#", u"A", u"", d.showPlace, d.showTally,
                        d.showApproximation, d.rounding, d.largest, d.smallest, d.count, d.places,
                        u"3", d.lineCount, message, budget);
}

// The result split at its two "&": value, trail and line count.
std::vector<Text> Parts(const Text& result) {
  const std::size_t first = result.find(u'&');
  const std::size_t second = result.find(u'&', first + 1);
  if (first == Text::npos || second == Text::npos) return {result};
  return {result.substr(0, first), result.substr(first + 1, second - first - 1),
          result.substr(second + 1)};
}

Text Value(const Division& d) { return Parts(Divide(d))[0]; }

// Runs a division that must stop and gives its message.
Text StopMessage(const Division& d) {
  Text message;
  EXPECT_EQ(Divide(d, &message), u"Stogging");
  return message;
}

std::size_t Occurrences(const Text& text, const Text& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != Text::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

const Text kTooFewPlaces =
    u"Det må minst være like mange tidelinger i utfallsarten ved mellomregning som i mengde arter "
    u"ved tilnærmingen. Det er trang for én art i tillegg når avrunding er valgt for tilnærmingen.";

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
  Case rounded{{u"+12", u"+5"}, u"+2.40"};
  rounded.d.rounding = u"1";
  cases.push_back(rounded);
  Case sign_rounded{{u"+2", u"+3", u"-"}, u"-0.667"};
  sign_rounded.d.rounding = u"1";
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

TEST(DivideStep, LetterPlacesActAsTheirNumbers) {
  const std::pair<const char16_t*, const char16_t*> letters[] = {
      {u"M", u"3"},  {u"N", u"2"},  {u"Å", u"1"},  {u"I", u"0"},
      {u"V", u"-1"}, {u"W", u"-2"}, {u"X", u"-3"},
  };
  for (const auto& [letter, number] : letters) {
    Division by_letter{u"+500", u"+4"};
    by_letter.showApproximation = u"1";
    by_letter.smallest = letter;
    Division by_number = by_letter;
    by_number.smallest = number;
    Text letter_message;
    Text number_message;
    EXPECT_EQ(Divide(by_letter, &letter_message), Divide(by_number, &number_message))
        << ToUtf8(letter);
    EXPECT_EQ(letter_message, number_message);
  }
  Division m{u"+12", u"+5"};
  m.smallest = u"M";
  EXPECT_EQ(StopMessage(m), u"Minstearten valgt for tilnærmingen er for stor.");
}

TEST(DivideStep, NoApproximationForZeros) {
  Division zero{u"+0", u"+7", u"-"};
  zero.lineCount = u"17";
  zero.showApproximation = u"1";
  EXPECT_EQ(Divide(zero), u"-0&&17");
  zero.sign = u"+";
  EXPECT_EQ(Divide(zero), u"+0&&17");
  Division by_zero{u"+7", u"+0"};
  by_zero.lineCount = u"17";
  EXPECT_EQ(Divide(by_zero), u"Ingen utfall.&&17");
  // Options are not read when nothing is approximated.
  by_zero.largest = u"x";
  EXPECT_EQ(Divide(by_zero), u"Ingen utfall.&&17");
}

TEST(DivideStep, Failures) {
  Division rounded{u"+2", u"+3"};
  rounded.rounding = u"1";
  EXPECT_EQ(StopMessage(rounded), kTooFewPlaces);
  Division below{u"+0.001", u"+1"};
  EXPECT_EQ(StopMessage(below), u"Minstearten valgt for tilnærmingen er for stor.");
  Division above{u"+10000000000000000000000000", u"+1"};
  EXPECT_EQ(StopMessage(above), u"Størstearten valgt for tilnærmingen er for liten.");
  // One place more and the quotient fits.
  above.largest = u"25";
  EXPECT_EQ(Value(above), u"+10000000000000000000000000.000");
  // Equal places: the only place either fits or fails.
  Division one_place{u"+12", u"+5"};
  one_place.largest = u"0";
  one_place.smallest = u"0";
  EXPECT_EQ(StopMessage(one_place), u"Størstearten valgt for tilnærmingen er for liten.");
  one_place.a = u"+5";
  EXPECT_EQ(Value(one_place), u"+1.000");
}

TEST(DivideStep, OptionMessages) {
  const Text largest =
      u"Størstearten valgt for tilnærmingen skal være et heltall fra -100000 til 100000.";
  const Text smallest =
      u"Minstearten valgt for tilnærmingen skal være et heltall fra -100000 til 100000 eller en "
      u"av bokstavene M, N, Å, I, V, W og X.";
  const Text count = u"Mengde arter ved tilnærmingen skal være et heltall fra 1 til 100000.";
  const Text places =
      u"Mengde tidelinger i utfallsarten ved mellomregning skal være et heltall fra 0 til 100000.";
  const Text order = u"Minstearten valgt for tilnærmingen kan ikke være større enn størstearten.";
  struct Case {
    Text Division::*field;
    const char16_t* text;
    Text message;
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
    d.*c.field = c.text;
    EXPECT_EQ(StopMessage(d), c.message) << ToUtf8(c.text);
  }
  // The options are read in order: the largest place first.
  Division both{u"+12", u"+5"};
  both.largest = u"x";
  both.places = u"x";
  EXPECT_EQ(StopMessage(both), largest);
  // Blanks around a whole number, and its sign, are allowed.
  Division blanks{u"+12", u"+5"};
  blanks.largest = u" +20 ";
  blanks.smallest = u" -2";
  blanks.count = u"3 ";
  blanks.places = u" 3 ";
  EXPECT_EQ(Value(blanks), u"+2.400");
}

TEST(DivideStep, WholeNumberPlaces) {
  struct Case {
    const char16_t* a;
    const char16_t* count;
    const char16_t* places;
    const char16_t* rounding;
    const char16_t* value;
  };
  const Case cases[] = {
      {u"+123456", u"3", u"3", u"0", u"+123000.000"}, {u"+123456", u"3", u"0", u"0", u"+123000"},
      {u"+125000", u"2", u"3", u"1", u"+130000.000"}, {u"+125000", u"2", u"0", u"1", u"+130000"},
      {u"+124999", u"2", u"0", u"1", u"+120000"},     {u"+995", u"2", u"0", u"1", u"+1000"},
      {u"+123456", u"6", u"0", u"0", u"+123456"},     {u"+123456", u"6", u"1", u"1", u"+123456"},
      {u"+12", u"1", u"2", u"0", u"+10.00"},
  };
  for (const Case& c : cases) {
    Division d{c.a, u"+1"};
    d.count = c.count;
    d.places = c.places;
    d.rounding = c.rounding;
    d.showPlace = u"0";
    d.showTally = u"0";
    EXPECT_EQ(Value(d), c.value) << ToUtf8(c.a) << " with " << ToUtf8(c.count) << " places";
  }
  Division negative{u"+123456", u"+1", u"-"};
  negative.places = u"0";
  EXPECT_EQ(Value(negative), u"-123000");
}

TEST(DivideStep, RoundsByTheLowestComputedPlace) {
  // With more intermediate places than the places computed, the rounding
  // digit is the one at the extra place, not a trailing zero.
  Division d{u"+2", u"+3"};
  d.rounding = u"1";
  d.places = u"5";
  EXPECT_EQ(Value(d), u"+0.6670");
  Division units{u"+12", u"+5"};
  units.rounding = u"1";
  units.count = u"1";
  EXPECT_EQ(Value(units), u"+2.00");
}

TEST(DivideStep, TrailHeaderOf12By5) {
  Division d{u"+12", u"+5"};
  d.showApproximation = u"1";
  const std::vector<Text> parts = Parts(Divide(d));
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], u"+2.400");
  const Text header =
      u"Tilnærming:#+(+(12):+(5))=+(x)#+(12)=+(+(x)·+(5))#+(+(+(x)·+(5))-+(12))=+(0)#"
      u"+(+(+(m)·+(5))-+(12))=+(y)#+(y)=+(+(+(m)·+(5))-+(12))##Gåger størstearten:#"
      u"+(y)=+(+(+(+(p)/+(o))·+(5))-+(12))##"
      u"+(y)=+(+(+(+(A)/-(2))·+(5))-+(12))#+(y)=+(+(++(0.01)·+(5))-+(12))#"
      u"+(y)=#+(+(+(0.01)·+(5))-+(12))=#";
  EXPECT_EQ(parts[1].substr(0, header.size()), header);
  EXPECT_NE(parts[1].find(u"#-(11.950)#+(y)<+(0)##"), Text::npos);
  EXPECT_NE(parts[1].find(u"##Størsteart:#(A)/+(0)##Gåger utfallet:#"
                          u"+(y)=+(+(+(+(+(q)·+(+(p)/+(o)))++(n))·+(5))-+(12))##"
                          u"+(y)=+(+(+(+(+(0)·+(+(A)/+(0)))++(0))·+(5))-+(12))#"
                          u"+(y)=+(+(+(+(+(0)·+(1))++(0))·+(5))-+(12))#"),
            Text::npos);
  // The first digit is 2 (3 overshoots); the partial quotient becomes 2, then 2.4.
  EXPECT_NE(parts[1].find(u"+(z)=#+(+(0)++(+(2)·+(1)))=#"), Text::npos);
  EXPECT_NE(parts[1].find(u"+(z)=#+(+(2.000)++(+(4)·+(0.1)))=#"), Text::npos);
  EXPECT_NE(parts[1].find(u"+(y)=+(+(+(+(+(0)·+(0.01))++(2.400))·+(5))-+(12))#"), Text::npos);
  EXPECT_EQ(parts[1].substr(parts[1].size() - 10), u"+(2.400)##");
  // Five trials of the leading place (four counted lines each), eleven digit
  // trials (eight each) and three partial quotients (four each).
  EXPECT_EQ(parts[2], u"120");
}

TEST(DivideStep, TrailWithNegativeSign) {
  Division d{u"+12", u"+5", u"-"};
  d.showApproximation = u"1";
  const Text trail = Parts(Divide(d))[1];
  EXPECT_EQ(trail.rfind(u"Tilnærming:#-(+(12):+(5))=+(x)#+(+(12):+(5))=-(x)#"
                        u"+(12)=+(-(x)·+(5))#+(+(-(x)·+(5))-+(12))=+(0)#",
                        0),
            0u);
  EXPECT_NE(trail.find(u"#+(y)=+(+(-(-(A)/-(2))·+(5))-+(12))#+(y)=+(+(--(0.01)·+(5))-+(12))#"
                       u"+(y)=+(+(+(0.01)·+(5))-+(12))#"),
            Text::npos);
  EXPECT_NE(trail.find(u"#+(y)=+(+(-(+(-(4)·+(0.1))+-(2.000))·+(5))-+(12))#"), Text::npos);
  EXPECT_NE(trail.find(u"#+(z)=#+(+(0)++(-(2)·+(1)))=#"), Text::npos);
}

TEST(DivideStep, TenByFiveWalksBackOnePlace) {
  Division d{u"+10", u"+5"};
  d.showApproximation = u"1";
  const std::vector<Text> parts = Parts(Divide(d));
  EXPECT_EQ(parts[0], u"+2.000");
  EXPECT_EQ(Occurrences(parts[1], u"#+(y)=+(+(+(+(A)/+(0))·+(5))-+(10))#"), 2u);
  EXPECT_EQ(Occurrences(parts[1], u"#+(y)=+(+(+(+(A)/+(1))·+(5))-+(10))#"), 1u);
  EXPECT_NE(parts[1].find(u"#Størsteart:#(A)/+(0)##"), Text::npos);

  Division fifty{u"+50", u"+5"};
  fifty.showApproximation = u"1";
  const std::vector<Text> fifty_parts = Parts(Divide(fifty));
  EXPECT_EQ(fifty_parts[0], u"+10.000");
  EXPECT_EQ(Occurrences(fifty_parts[1], u"#+(y)=+(+(+(+(A)/+(1))·+(5))-+(50))#"), 1u);
  EXPECT_NE(fifty_parts[1].find(u"#+(y)=+(+(++(10)·+(5))-+(50))#"), Text::npos);
  EXPECT_EQ(fifty_parts[1].find(u"#+(y)=+(+(++(100)·+(5))-+(50))#"), Text::npos);
  EXPECT_NE(fifty_parts[1].find(u"#Størsteart:#(A)/+(1)##"), Text::npos);
}

TEST(DivideStep, CountWithoutTrail) {
  const Division divisions[] = {
      {u"+12", u"+5"},     {u"+2", u"+3", u"-"}, {u"+10", u"+5"},
      {u"+123456", u"+7"}, {u"+0.5", u"+0.25"},
  };
  for (Division d : divisions) {
    d.lineCount = u"5";
    for (const char16_t* flags : {u"0", u"1"}) {
      d.showPlace = flags;
      d.showTally = flags;
      d.showApproximation = u"1";
      const std::vector<Text> shown = Parts(Divide(d));
      d.showApproximation = u"0";
      const std::vector<Text> hidden = Parts(Divide(d));
      ASSERT_EQ(hidden.size(), 3u);
      EXPECT_EQ(hidden[0], shown[0]);
      EXPECT_EQ(hidden[1], u"");
      EXPECT_EQ(hidden[2], shown[2]) << ToUtf8(d.a) << " : " << ToUtf8(d.b);
      EXPECT_NE(hidden[2], u"5");
    }
  }
}

// With the trail hidden a wide range of places costs a comparison of a few
// digits per place, and the quotient comes out; written, the trials of so
// many places end on the budget.
TEST(DivideStep, WideRangeEndsByTheBudgetOnlyWhenWritten) {
  Division d{u"+1", u"+3"};
  d.smallest = u"-100000";
  d.largest = u"100000";
  d.showPlace = u"0";
  d.showTally = u"0";
  WorkBudget hidden(2'000'000);
  EXPECT_EQ(Parts(Divide(d, nullptr, &hidden))[0], u"+0.333");
  d.showApproximation = u"1";
  WorkBudget written(2'000'000);
  EXPECT_THROW(Divide(d, nullptr, &written), WorkBudgetExceeded);
}

// A number of up to seven digits, now and then with a point, or a leading
// zero as a typed number may have it.
Text RandomNumber(std::mt19937& random) {
  const int digits = 1 + static_cast<int>(random() % 7);
  const int whole = random() % 2 == 0 ? digits : 1 + static_cast<int>(random() % digits);
  Text out = u"+";
  for (int k = 0; k < digits; ++k) {
    if (k == whole) out += u'.';
    out += static_cast<char16_t>(u'0' + random() % 10);
  }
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
  for (const char16_t* trail : {u"1", u"0"}) {
    d.showApproximation = trail;
    EXPECT_EQ(Value(d), u"+0.002") << ToUtf8(trail);
  }
}

// The trials worked out on numbers (trail hidden) and written out (trail
// shown) give the same value, the same count and the same messages, whatever
// the operands, the places and the options.
TEST(DivideStep, HiddenTrailGivesTheWrittenOutcome) {
  std::mt19937 random(15);
  const char16_t* letters[] = {u"M", u"N", u"Å", u"I", u"V", u"W", u"X"};
  for (int run = 0; run < 600; ++run) {
    Division d{RandomNumber(random), RandomNumber(random)};
    d.sign = random() % 2 == 0 ? u"+" : u"-";
    const long long smallest = -static_cast<long long>(random() % 9);
    d.smallest = random() % 6 == 0 ? Text(letters[random() % 7]) : DecimalText(smallest);
    d.largest = DecimalText(random() % 5 == 0 ? smallest : static_cast<long long>(random() % 9));
    d.count = DecimalText(1 + static_cast<long long>(random() % 5));
    d.places = DecimalText(static_cast<long long>(random() % 9));
    d.rounding = random() % 3 == 0 ? u"1" : u"0";
    d.lineCount = DecimalText(static_cast<long long>(random() % 50));
    d.showPlace = u"0";
    d.showTally = random() % 10 == 0 ? u"1" : u"0";
    Text writtenMessage;
    Text countedMessage;
    d.showApproximation = u"1";
    const std::vector<Text> written = Parts(Divide(d, &writtenMessage));
    d.showApproximation = u"0";
    const std::vector<Text> counted = Parts(Divide(d, &countedMessage));
    const std::string what =
        ToUtf8(d.a + u" : " + d.b + u" sign " + d.sign + u" places " + d.smallest + u".." +
               d.largest + u" count " + d.count + u" M " + d.places + u" rounding " + d.rounding);
    ASSERT_EQ(written.size(), counted.size()) << what;
    ASSERT_EQ(ToUtf8(countedMessage), ToUtf8(writtenMessage)) << what;
    if (written.size() == 3) {
      EXPECT_EQ(ToUtf8(counted[0]), ToUtf8(written[0])) << what;
      EXPECT_EQ(counted[1], u"") << what;
      EXPECT_EQ(ToUtf8(counted[2]), ToUtf8(written[2])) << what;
    }
  }
}

}  // namespace
}  // namespace jelk
