#include "checks/check_equation.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

struct CheckCase {
  const char16_t* equation;
  const char16_t* message;  // empty: the equation passes
};

constexpr const char16_t* kOneEquals = u"Jelket skal ha ett likhetstegn.";
constexpr const char16_t* kOneUnknown = u"Jelket skal ha én nufe som x.";
constexpr const char16_t* kOneNumber = u"Jelket skal minst ha ett innfallig kest.";
constexpr const char16_t* kCharacters = u"Bruk kun tegnene; x0123456789.+-·:/\\=().";
constexpr const char16_t* kBalanced = u"Det skal være like mange `(` som `)` i jelket.";
constexpr const char16_t* kBalancedSides = u"Det skal være like mange `(` som `)` i hvert halvjelk.";

TEST(CheckCountsAndCharacters, FirstSixChecks) {
  const CheckCase cases[] = {
      {u"", kOneEquals},         {u"x==2", kOneEquals},     {u"x=2=3", kOneEquals},
      {u"x+2", kOneEquals},      {u"2=3", kOneUnknown},     {u"x=x", kOneUnknown},
      {u"X=2", kOneUnknown},     {u"x=y", kOneNumber},      {u"x=2a", kCharacters},
      {u"x=2,5", kCharacters},   {u"x=\t2", kCharacters},   {u"x=(2", kBalanced},
      {u"(x=)2", kBalancedSides}, {u")x=2(", kBalancedSides}, {u"x=2", u""},
      {u"x=.", u""},             {u"x)+(1=2", u""},         {u"x+1=", u""},
      {u"x=2·3:4/5\\6-7", u""},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(CheckCountsAndCharacters(c.equation), c.message) << ToUtf8(c.equation);
  }
}

}  // namespace
}  // namespace jelk
