#include "digits/signed_operation.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

TEST(NormaliseOperation, EveryRowOfTheSignTable) {
  struct Case {
    const char16_t* a;
    const char16_t* op;
    const char16_t* b;
    const char16_t* result;
  };
  const Case cases[] = {
      {u"-7", u"+", u"+3", u"+7#+3#-#-#"}, {u"+7", u"-", u"+9", u"+9#+7#-#-#"},
      {u"-7", u"-", u"-9", u"+9#+7#-#+#"}, {u"-7", u"-", u"+9", u"+7#+9#+#-#"},
      {u"+2", u"+", u"-2", u"+2#+2#-#+#"}, {u"-2", u"+", u"+2", u"+2#+2#-#-#"},
      {u"-6", u"·", u"-3", u"+6#+3#·#+#"}, {u"+6", u":", u"-3", u"+6#+3#:#-#"},
      {u"+3", u":", u"+6", u"+3#+6#:#+#"}, {u"+0.5", u"-", u"+0.25", u"+0.5#+0.25#-#+#"},
      {u"-5", u"+", u"+5", u"+5#+5#-#-#"}, {u"+4", u"+", u"+5", u"+4#+5#+#+#"},
      {u"-4", u"+", u"-5", u"+4#+5#+#-#"}, {u"+3", u"+", u"-7", u"+7#+3#-#-#"},
      {u"-3", u"+", u"+7", u"+7#+3#-#+#"}, {u"+9", u"-", u"+7", u"+9#+7#-#+#"},
      {u"-9", u"-", u"-7", u"+9#+7#-#-#"}, {u"+9", u"-", u"-7", u"+9#+7#+#+#"},
      {u"-6", u"·", u"+3", u"+6#+3#·#-#"}, {u"+6", u"·", u"+3", u"+6#+3#·#+#"},
      {u"-6", u":", u"-3", u"+6#+3#:#+#"}, {u"+6", u"/", u"+3", u"6#3#/##"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseOperation(c.a, c.op, c.b), c.result)
        << ToUtf8(c.a) << ToUtf8(c.op) << ToUtf8(c.b);
  }
}

// Typed numbers may carry leading zeros; the larger magnitude still comes
// first, whatever its zeros, and the operands keep how they were written.
TEST(NormaliseOperation, LeadingZerosDoNotDecideTheOrder) {
  EXPECT_EQ(NormaliseOperation(u"+6", u"-", u"+05"), u"+6#+05#-#+#");
  EXPECT_EQ(NormaliseOperation(u"+05", u"-", u"+6"), u"+6#+05#-#-#");
  EXPECT_EQ(NormaliseOperation(u"+0.5", u"-", u"+00.6"), u"+00.6#+0.5#-#-#");
  EXPECT_EQ(NormaliseOperation(u"+5.000", u"-", u"+02"), u"+5.000#+02#-#+#");
  EXPECT_EQ(NormaliseOperation(u"+005", u"+", u"-5"), u"+005#+5#-#+#");
}

}  // namespace
}  // namespace jelk
