/*
 * Checks how option texts become typed values, from the table's rows up to a whole settings
 * record. ReadOption is tried with one text at a time against the row that OptionOf gives for a
 * field, FindOption with names, and ReadSettings with a full SolveOptions. The first test ties
 * rows and fields together, and the later ones lean on that when they ask OptionOf for a row.
 */
#include "options/option_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "options/solve_settings.h"

namespace jelk {
namespace {

TEST(OptionTable, EveryFieldOnceWithItsDefault) {
  const SolveOptions defaults;
  std::set<std::string_view> flags;
  std::size_t rows = 0;
  for (const OptionEntry& entry : OptionTable()) {
    ++rows;
    // Two rows for one field would get the same entry from OptionOf, so one of them would fail
    // here. With the row count below, that leaves exactly one row for each of the record's 14
    // fields.
    EXPECT_EQ(&OptionOf(entry.field), &entry);
    EXPECT_EQ(defaults.*entry.field, entry.defaultText);
    if (!entry.flag.empty()) {
      EXPECT_TRUE(flags.insert(entry.flag).second) << entry.flag;
    }
    EXPECT_TRUE(ReadOption(entry, entry.defaultText).Reads()) << entry.flag;
  }
  EXPECT_EQ(rows, 14u);
  // Two fewer than the rows: the base fields have an empty flag, which the loop skips.
  EXPECT_EQ(flags.size(), 12u);
  // The window's defaults.
  EXPECT_EQ(defaults.intermediatePlaces, u"3");
  EXPECT_EQ(defaults.finalBase, u"A");
  EXPECT_EQ(defaults.largestPlace, u"20");
  EXPECT_EQ(defaults.smallestPlace, u"-2");
  EXPECT_EQ(defaults.showPlaceCalculation, u"1");
  EXPECT_EQ(defaults.showTallyCalculation, u"1");
  EXPECT_EQ(defaults.showOverview, u"0");
}

TEST(ReadOption, PlacesAreWholeNumbersFromZeroToTheMost) {
  const OptionEntry& places = OptionOf(&SolveOptions::intermediatePlaces);
  const std::pair<const char16_t*, long long> good[] = {
      {u"3", 3}, {u" 0 ", 0}, {u"+2", 2}, {u"-0", 0}, {u"100000", 100000}};
  for (const auto& [field, expected] : good) {
    const OptionValue value = ReadOption(places, field);
    EXPECT_TRUE(value.Reads()) << ToUtf8(field);
    EXPECT_EQ(value.number, expected);
  }
  // An empty text, one step outside each end of the range, a fraction, letters, a space inside the
  // number, and twenty digits, which a 64-bit integer cannot hold and which must be refused, not
  // wrapped.
  for (const char16_t* field :
       {u"", u"-1", u"100001", u"2.5", u"abc", u"1 2", u"99999999999999999999"}) {
    const OptionValue value = ReadOption(places, field);
    EXPECT_FALSE(value.Reads()) << ToUtf8(field);
    EXPECT_EQ(value.refusal, Refusal::kIntermediatePlaces);
  }
  EXPECT_EQ(ReadOption(OptionOf(&SolveOptions::finalPlaces), u"x").refusal, Refusal::kFinalPlaces);
}

TEST(ReadOption, EachKindByItsOwnRule) {
  const OptionEntry& smallest = OptionOf(&SolveOptions::smallestPlace);
  const std::pair<const char16_t*, long long> letters[] = {
      {u"M", 3}, {u"N", 2}, {u"Å", 1}, {u"I", 0}, {u" V", -1}, {u"W ", -2}, {u"X", -3}};
  for (const auto& [text, place] : letters) EXPECT_EQ(ReadOption(smallest, text).number, place);
  for (const char16_t* text : {u"MN", u"Y", u"", u"-100001"}) {
    EXPECT_EQ(ReadOption(smallest, text).refusal, Refusal::kSmallestPlace) << ToUtf8(text);
  }
  // Only the smallest place takes letters.
  EXPECT_FALSE(ReadOption(OptionOf(&SolveOptions::largestPlace), u"M").Reads());
  EXPECT_FALSE(ReadOption(OptionOf(&SolveOptions::placeCount), u"0").Reads());
  EXPECT_TRUE(ReadOption(OptionOf(&SolveOptions::placeCount), u"1").Reads());

  const OptionEntry& base = OptionOf(&SolveOptions::intermediateBase);
  EXPECT_TRUE(ReadOption(base, u"A").Reads());
  // Unlike the number fields, the base is not trimmed, so " A" is refused.
  for (const char16_t* text : {u"", u"AA", u" A", u"B"}) {
    EXPECT_EQ(ReadOption(base, text).refusal, Refusal::kIntermediateBase) << ToUtf8(text);
  }
  // A flag is on for "1" alone.
  const OptionEntry& flag = OptionOf(&SolveOptions::showOverview);
  EXPECT_EQ(ReadOption(flag, u"1").number, 1);
  // These texts read as off instead of being refused, even " 1", whose space is not trimmed.
  for (const char16_t* text : {u"0", u"", u" 1", u"2"}) {
    EXPECT_EQ(ReadOption(flag, text).number, 0);
    EXPECT_TRUE(ReadOption(flag, text).Reads());
  }
}

TEST(FindOption, ByJelkCliNameOnly) {
  EXPECT_EQ(FindOption("final-places"), &OptionOf(&SolveOptions::finalPlaces));
  EXPECT_EQ(FindOption("keep-optional-signs"), &OptionOf(&SolveOptions::keepOptionalSigns));
  // The base fields have no name, so no name finds them.
  for (const char* name : {"", "final-place", "--final-places", "Final-places"}) {
    // A name must match whole, in the same case and without leading dashes.
    EXPECT_EQ(FindOption(name), nullptr) << name;
  }
}

TEST(ReadSettings, EachOptionTypedWithTheRefusalOfItsText) {
  const SolveSettings defaults = ReadSettings(SolveOptions());
  EXPECT_EQ(defaults.intermediatePlaces.number, 3);
  EXPECT_EQ(defaults.smallestPlace.number, -2);
  EXPECT_EQ(defaults.finalBase, Refusal::kNone);
  EXPECT_TRUE(defaults.showPlaceCalculation);
  EXPECT_FALSE(defaults.showOverview);

  SolveOptions options;
  options.placeCount = u"0";
  options.finalBase = u"B";
  options.smallestPlace = u"W";
  options.keepOptionalSigns = u"1";
  // This flag is on by default, so the false expected below shows that the typed text was read and
  // that "true" does not count as "1".
  options.showTallyCalculation = u"true";
  const SolveSettings read = ReadSettings(options);
  // A refused option does not end the reading: the fields after it are still read.
  EXPECT_EQ(read.placeCount.refusal, Refusal::kPlaceCount);
  EXPECT_EQ(read.finalBase, Refusal::kFinalBase);
  EXPECT_EQ(read.intermediateBase, Refusal::kNone);
  EXPECT_EQ(read.smallestPlace.number, -2);
  EXPECT_TRUE(read.keepOptionalSigns);
  EXPECT_FALSE(read.showTallyCalculation);
}

}  // namespace
}  // namespace jelk
