#include "digits/digit_string.h"
#include "steps/operation_steps.h"
#include "text/cell_list.h"

namespace jelk {
namespace {

// The digits of a signed operand without its point, and the exponent of its
// first digit: the number of digits before the point less one.
struct OperandDigits {
  Text digits;
  long long firstExponent = 0;
};

OperandDigits DigitsOf(const Text& operand) {
  const TextView magnitude = !operand.empty() && (operand[0] == u'+' || operand[0] == u'-')
                                 ? TextView(operand).substr(1)
                                 : TextView(operand);
  OperandDigits out;
  const std::size_t point = magnitude.find(u'.');
  out.digits.reserve(magnitude.size());
  for (char16_t c : magnitude) {
    if (c != u'.') out.digits += c;
  }
  const std::size_t before = point == TextView::npos ? out.digits.size() : point;
  out.firstExponent = static_cast<long long>(before) - 1;
  return out;
}

void AppendCell(Text& list, long long row, int column, TextView value) {
  list += u'#';
  list += DecimalText(row);
  list += column == 1 ? u",1" : u",2";
  list += kCellMark;
  list += value;
}

}  // namespace

Text BuildPlaceList(const Text& first, const Text& second, const Text& base) {
  const OperandDigits operands[] = {DigitsOf(first), DigitsOf(second)};
  Text list;
  long long row = 0;
  for (const OperandDigits& operand : operands) {
    for (std::size_t k = 0; k < operand.digits.size(); ++k) {
      const long long exponent = operand.firstExponent - static_cast<long long>(k);
      AppendCell(list, ++row, 1, base + u"/" + ValueDigit(DecimalText(exponent)));
    }
  }
  row = 0;
  for (const OperandDigits& operand : operands) {
    for (char16_t digit : operand.digits) AppendCell(list, ++row, 2, TextView(&digit, 1));
  }
  return list.empty() ? list : list + u"#";
}

}  // namespace jelk
