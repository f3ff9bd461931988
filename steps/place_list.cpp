#include "digits/digit_string.h"
#include "steps/operation_steps.h"

namespace jelk {
namespace {

// The digits of a signed operand without its point, and the exponent of its
// first digit: the number of digits before the point less one.
struct OperandDigits {
  TextView magnitude;
  std::size_t count = 0;
  long long firstExponent = 0;
};

OperandDigits DigitsOf(const Text& operand) {
  OperandDigits out;
  out.magnitude = !operand.empty() && (operand[0] == u'+' || operand[0] == u'-')
                      ? TextView(operand).substr(1)
                      : TextView(operand);
  const std::size_t point = out.magnitude.find(u'.');
  out.count = out.magnitude.size() - CountOf(out.magnitude, u'.');
  const std::size_t before = point == TextView::npos ? out.count : point;
  out.firstExponent = static_cast<long long>(before) - 1;
  return out;
}

// The length of a cell "#" row "," column "¤" value.
std::size_t CellLength(long long row, std::size_t value) {
  return 4 + DecimalText(row).size() + value;
}

}  // namespace

std::vector<PlaceRow> OperandRows(const Text& first, const Text& second, const Text& base,
                                  WorkBudget* budget) {
  const OperandDigits operands[] = {DigitsOf(first), DigitsOf(second)};
  std::vector<PlaceRow> rows;
  rows.reserve(operands[0].count + operands[1].count);
  std::size_t listLength = 0;
  for (const OperandDigits& operand : operands) {
    long long exponent = operand.firstExponent;
    for (char16_t digit : operand.magnitude) {
      if (digit == u'.') continue;
      rows.push_back(MakeRow(base + u"/" + ValueDigit(DecimalText(exponent--)), Text(1, digit)));
      const long long row = static_cast<long long>(rows.size());
      listLength += CellLength(row, rows.back().place.size()) + CellLength(row, 1);
    }
  }
  Spend(budget, rows.empty() ? 0 : listLength + 1);
  return rows;
}

}  // namespace jelk
