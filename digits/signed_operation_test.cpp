/*
 * Runs Normalise over one table of written operations and compares the four texts it returns with
 * the expected ones. The rows cover sums and differences with equal and opposite signs, ties,
 * products, divisions, the unsigned form for "/", and operands with superfluous zeros. The checks
 * are non-fatal, so a wrong row reports every field that differs and the rows after it still run.
 */
#include "digits/signed_operation.h"

#include <gtest/gtest.h>

namespace jelk {
namespace {

struct NormaliseCase {
  const char16_t* a;
  const char16_t* op;
  const char16_t* b;
  // Filled by position as first, second, operation, sign; reordering the fields of
  // NormalisedOperation would silently shift every row.
  NormalisedOperation expected;
};

TEST(Normalise, EveryRowOfTheSignTable) {
  // For -7 - +9 the second sign is turned to "-", equals the first, and the magnitudes are added
  // under "-". For +7 - +9 the signs then differ and 7 is below 9, so the operands swap and the
  // result takes the turned sign "-". Equal magnitudes keep their order and the first operand's
  // sign, so -2 + +2 gives "-".
  const NormaliseCase cases[] = {
      {u"-7", u"+", u"+3", {u"+7", u"+3", u"-", u"-"}},
      {u"+7", u"-", u"+9", {u"+9", u"+7", u"-", u"-"}},
      {u"-7", u"-", u"-9", {u"+9", u"+7", u"-", u"+"}},
      {u"-7", u"-", u"+9", {u"+7", u"+9", u"+", u"-"}},
      {u"+2", u"+", u"-2", {u"+2", u"+2", u"-", u"+"}},
      {u"-2", u"+", u"+2", {u"+2", u"+2", u"-", u"-"}},
      {u"-6", u"·", u"-3", {u"+6", u"+3", u"·", u"+"}},
      {u"+6", u":", u"-3", {u"+6", u"+3", u":", u"-"}},
      {u"+3", u":", u"+6", {u"+3", u"+6", u":", u"+"}},
      {u"+0.5", u"-", u"+0.25", {u"+0.5", u"+0.25", u"-", u"+"}},
      {u"-5", u"+", u"+5", {u"+5", u"+5", u"-", u"-"}},
      {u"+4", u"+", u"+5", {u"+4", u"+5", u"+", u"+"}},
      {u"-4", u"+", u"-5", {u"+4", u"+5", u"+", u"-"}},
      {u"+3", u"+", u"-7", {u"+7", u"+3", u"-", u"-"}},
      {u"-3", u"+", u"+7", {u"+7", u"+3", u"-", u"+"}},
      {u"+9", u"-", u"+7", {u"+9", u"+7", u"-", u"+"}},
      {u"-9", u"-", u"-7", {u"+9", u"+7", u"-", u"-"}},
      {u"+9", u"-", u"-7", {u"+9", u"+7", u"+", u"+"}},
      {u"-6", u"·", u"+3", {u"+6", u"+3", u"·", u"-"}},
      {u"+6", u"·", u"+3", {u"+6", u"+3", u"·", u"+"}},
      {u"-6", u":", u"-3", {u"+6", u"+3", u":", u"+"}},
      {u"+6", u"/", u"+3", {u"6", u"3", u"/", u""}},
      // Typed numbers may carry leading zeros; the larger magnitude still
      // comes first, whatever its zeros, and the operands keep how they were
      // written.
      {u"+6", u"-", u"+05", {u"+6", u"+05", u"-", u"+"}},
      {u"+05", u"-", u"+6", {u"+6", u"+05", u"-", u"-"}},
      {u"+0.5", u"-", u"+00.6", {u"+00.6", u"+0.5", u"-", u"-"}},
      {u"+5.000", u"-", u"+02", {u"+5.000", u"+02", u"-", u"+"}},
      {u"+005", u"+", u"-5", {u"+005", u"+5", u"-", u"+"}},
  };
  for (const NormaliseCase& c : cases) {
    SCOPED_TRACE(ToUtf8(Text(c.a) + c.op + c.b));
    const NormalisedOperation n = Normalise(c.a, c.op, c.b);
    EXPECT_EQ(n.first, c.expected.first);
    EXPECT_EQ(n.second, c.expected.second);
    EXPECT_EQ(n.operation, c.expected.operation);
    EXPECT_EQ(n.sign, c.expected.sign);
  }
}

}  // namespace
}  // namespace jelk
