/*
 * Tables of signed decimal texts pin down how a step's value is cut, stripped of leading zeros
 * and, as a group's last result, rounded and padded.
 */
#include "division/result_forming.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(FormResult, IntermediateResultsAreCutOnly) {
  // One digit always stays before the point: "+00.5" loses one zero, and "-000" ends as "-0" with
  // its sign kept.
  const std::tuple<const char16_t*, long long, const char16_t*> cases[] = {
      {u"+5", 3, u"+5"},      {u"+1.23456", 3, u"+1.234"}, {u"+1.23456", 0, u"+1"},
      {u"+09", 3, u"+9"},     {u"+05.0", 3, u"+5.0"},      {u"-000", 3, u"-0"},
      {u"+00.5", 3, u"+0.5"}, {u"-0", 3, u"-0"},           {u"+0.999", 2, u"+0.99"},
  };
  for (const auto& [value, places, formed] : cases) {
    EXPECT_EQ(FormIntermediateResult(value, places), formed) << ToUtf8(value);
  }
}

TEST(FormResult, LastResultsAreCutOrRoundedAndPadded) {
  // Rounding needs a digit beyond the places: "+9.9996" carries up to "+10.000", while "+1.41" has
  // none at three places and is only padded.
  const std::tuple<const char16_t*, long long, bool, const char16_t*> cases[] = {
      {u"+2", 3, false, u"+2.000"},      {u"+2.5", 0, true, u"+3"},
      {u"+2.5", 0, false, u"+2"},        {u"+1.4142135623731", 3, false, u"+1.414"},
      {u"+1.4146", 3, true, u"+1.415"},  {u"+1.41", 3, true, u"+1.410"},
      {u"+9.9996", 3, true, u"+10.000"}, {u"+012", 2, false, u"+12.00"},
      {u"-05.0", 1, false, u"-5.0"},     {u"+2.400", 3, false, u"+2.400"},
      {u"+7", 0, true, u"+7"},
  };
  for (const auto& [value, places, round, formed] : cases) {
    EXPECT_EQ(FormFinalResult(value, places, round), formed) << ToUtf8(value);
  }
}

}  // namespace
}  // namespace jelk
