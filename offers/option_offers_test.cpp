#include "offers/option_offers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "solve/solve_command.h"

namespace jelk {
namespace {

using O = SolveOptions;

}  // namespace

void PrintTo(const OptionChange& change, std::ostream* out) {
  *out << change.option->flag << "=" << ToUtf8(change.text);
}

namespace {

OptionChange Change(Text SolveOptions::*field, const char16_t* text) {
  return OptionChange{&OptionOf(field), text};
}

Text ResultWith(const char16_t* equation, const std::vector<OptionChange>& changes) {
  const SolveOutcome outcome = SolveEquation(equation, WithChanges(SolveOptions(), changes));
  return outcome.kind == SolveOutcome::Kind::kLines ? outcome.Lines()[3] : outcome.message;
}

TEST(OfferMoreDigits, TheFewestPlacesThatComputeEveryShownDigit) {
  struct Case {
    const char16_t* equation;
    const char16_t* placeCount;
    std::vector<OptionChange> changes;
    const char16_t* result;
  };
  const Case cases[] = {
      {u"7·x=100", u"3", {Change(&O::placeCount, u"5")}, u"x=14.285"},
      {u"x=22:7", u"3", {Change(&O::placeCount, u"4")}, u"x=3.142"},
      // 1:12 is 0.0833…: from its first place, -2, two places reach -3.
      {u"12·x=1", u"1", {Change(&O::placeCount, u"2")}, u"x=0.083"},
      // With three intermediate places the trials of 1000:1.12 cut their
      // products and find 892.858; with four, 892.857.
      {u"x·1.12=1000",
       u"3",
       {Change(&O::intermediatePlaces, u"4"), Change(&O::placeCount, u"6")},
       u"x=892.857"},
      // Every value of a set: 2:7 and 1:9 with one place are 0.2 and 0.1.
      {u"(7·x)/2=4", u"1", {Change(&O::placeCount, u"3")}, u"x=-0.285 eller x=0.285"},
      {u"x/2=(1:9)", u"1", {Change(&O::placeCount, u"3")}, u"x=-0.333 eller x=0.333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation));
    SolveOptions options;
    options.placeCount = c.placeCount;
    const OptionOffer offer = OfferMoreDigits(c.equation, options);
    ASSERT_TRUE(offer.Offers()) << ToUtf8(OfferRefusalText(offer.refusal));
    EXPECT_EQ(offer.changes, c.changes);
    const SolveOutcome solved = SolveEquation(c.equation, WithChanges(options, offer.changes));
    EXPECT_EQ(solved.Lines()[3], c.result);
    EXPECT_EQ(solved.exactness.kind, Exactness::Kind::kApproximate);
  }
}

TEST(OfferMoreDigits, SaysWhyItOffersNothing) {
  SolveOptions twentyPlaces;
  twentyPlaces.finalPlaces = u"20";
  const struct {
    const char16_t* equation;
    SolveOptions options;
    OfferRefusal refusal;
  } cases[] = {
      {u"x+3=5", SolveOptions(), OfferRefusal::kNothingToCompute},
      {u"x=12:5", SolveOptions(), OfferRefusal::kNothingToCompute},
      {u"x/2=2", SolveOptions(), OfferRefusal::kNothingToCompute},
      {u"x/2=9", SolveOptions(), OfferRefusal::kNothingToCompute},
      {u"0:((1:3)+x)=0", SolveOptions(), OfferRefusal::kNothingToCompute},
      {u"x=1:1000", SolveOptions(), OfferRefusal::kNotSolved},
      {u"x=y", SolveOptions(), OfferRefusal::kNotSolved},
      {u"x/2=2", twentyPlaces, OfferRefusal::kPowerDigits},
      // The group (100:7) is cut at the shown places before it is
      // multiplied by 7: no number of places computes the last digit.
      {u"x=(100:7)·7", SolveOptions(), OfferRefusal::kOutsideRanges},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation));
    const OptionOffer offer = OfferMoreDigits(c.equation, c.options);
    EXPECT_EQ(offer.refusal, c.refusal);
    EXPECT_TRUE(offer.changes.empty());
    EXPECT_FALSE(OfferRefusalText(offer.refusal).empty());
  }
}

TEST(OfferRefusalFix, EachMessagesRuleAsLittleAsItNeeds) {
  struct Case {
    const char16_t* equation;
    std::vector<OptionChange> changes;
    const char16_t* result;
  };
  const Case cases[] = {
      // "Det må minst være like mange tidelinger …": 0.0833 computed to -4.
      {u"12·x=1", {Change(&O::intermediatePlaces, u"4")}, u"x=0.083"},
      {u"11·x=1", {Change(&O::intermediatePlaces, u"4")}, u"x=0.090"},
      {u"1=16.1·x", {Change(&O::intermediatePlaces, u"4")}, u"x=0.062"},
      // "Minstearten … er for stor.", then the places for the digits below it.
      {u"x=1:1000",
       {Change(&O::intermediatePlaces, u"5"), Change(&O::smallestPlace, u"-3")},
       u"x=0.001"},
      {u"525·x=4",
       {Change(&O::intermediatePlaces, u"5"), Change(&O::smallestPlace, u"-3")},
       u"x=0.007"},
      // "Størstearten … er for liten."
      {u"x=10000000000000000000000000:1",
       {Change(&O::largestPlace, u"25")},
       u"x=10000000000000000000000000.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.equation));
    const OptionOffer offer = OfferRefusalFix(c.equation, SolveOptions());
    ASSERT_TRUE(offer.Offers()) << ToUtf8(OfferRefusalText(offer.refusal));
    EXPECT_EQ(offer.changes, c.changes);
    EXPECT_EQ(ResultWith(c.equation, offer.changes), c.result);
  }
}

TEST(OfferRefusalFix, NothingForOtherOutcomes) {
  for (const char16_t* equation : {u"x+3=5", u"x=y", u"x=(-4)\\2"}) {
    EXPECT_EQ(OfferRefusalFix(equation, SolveOptions()).refusal,
              OfferRefusal::kNotApproximationRefusal)
        << ToUtf8(equation);
  }
}

TEST(ChangesSentence, NamesEachOptionByItsBlock) {
  EXPECT_EQ(
      ChangesSentence({Change(&O::intermediatePlaces, u"5"), Change(&O::smallestPlace, u"-3")}),
      u"«Mengde tidelinger» under «Utfallsart ved mellomregning:» settes til 5 og "
      u"«Minsteart» under «Tilnærming ved deling:» settes til -3.");
  EXPECT_EQ(ChangesSentence({}), u"");
}

}  // namespace
}  // namespace jelk
