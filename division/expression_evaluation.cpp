#include "division/expression_evaluation.h"

#include <cstddef>
#include <vector>

#include "digits/digit_string.h"
#include "digits/signed_operation.h"
#include "steps/operation_steps.h"
#include "text/bracket_table.h"
#include "text/notation.h"

namespace jelk {
namespace {

bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }

// A bracketed group of the expression side: 0-based indexes of its brackets.
struct Group {
  std::size_t open = 0;
  std::size_t close = 0;
};

// For every bracket, the index of its partner among the brackets.
std::vector<std::size_t> MatchBrackets(const std::vector<Bracket>& brackets) {
  std::vector<std::size_t> partner(brackets.size(), 0);
  std::vector<std::size_t> open;
  for (std::size_t k = 0; k < brackets.size(); ++k) {
    if (brackets[k].opening) {
      open.push_back(k);
    } else if (!open.empty()) {
      partner[k] = open.back();
      partner[open.back()] = k;
      open.pop_back();
    }
  }
  return partner;
}

// The first group of the layer, from the left, that holds bracketed operands,
// and those operands; false when no group of the layer holds any.
bool FindGroupToReduce(const Text& r, long long layer, Group& group, std::vector<Group>& children) {
  const std::vector<Bracket> brackets = FindBrackets(u"()", r);
  const std::vector<std::size_t> partner = MatchBrackets(brackets);
  for (std::size_t k = 0; k < brackets.size(); ++k) {
    if (!brackets[k].opening || brackets[k].layer != layer) continue;
    children.clear();
    for (std::size_t c = k + 1; c < partner[k]; ++c) {
      if (brackets[c].opening && brackets[c].layer == layer + 1) {
        children.push_back({brackets[c].position - 1, brackets[partner[c]].position - 1});
      }
    }
    if (!children.empty()) {
      group = {brackets[k].position - 1, brackets[partner[k]].position - 1};
      return true;
    }
  }
  return false;
}

// The calculation lines and their count; lines are built only when shown.
class LineWriter {
 public:
  LineWriter(bool write, WorkBudget* budget) : write_(write), budget_(budget) {}

  bool writing() const { return write_; }
  void Write(const Text& line) {
    Spend(budget_, 1 + line.size());
    if (write_) lines_ += line + u"#";
  }
  void Append(TextView lines) {
    if (write_) lines_ += lines;
  }
  // Writes the expression side as a reduction or sign line, which counts.
  void WriteCounted(const Text& r) {
    Write(r + u"=");
    ++count_;
  }
  // The last line written shows the expression side without its "=".
  Text TakeLines() {
    if (lines_.size() >= 2 && lines_[lines_.size() - 2] == u'=') lines_.erase(lines_.size() - 2, 1);
    return lines_;
  }
  long long count() const { return count_; }

 private:
  bool write_;
  WorkBudget* budget_;
  Text lines_;
  long long count_ = 0;
};

// Keeps at most `places` digits after the point, removes leading zeros and,
// for the group's last value, fills the fraction up to exactly `places`.
Text FormValue(const Text& value, long long places, bool fill) {
  if (value.empty()) return value;
  const Text sign = value.substr(0, 1);
  Text magnitude = value.substr(1);
  std::size_t point = magnitude.find(u'.');
  if (point != Text::npos) {
    const std::size_t keep = static_cast<std::size_t>(places);
    if (keep == 0) {
      magnitude.erase(point);
      point = Text::npos;
    } else if (magnitude.size() - point - 1 > keep) {
      magnitude.erase(point + 1 + keep);
    }
  }
  if (point != Text::npos) {
    while (magnitude.size() >= 3 && magnitude[0] == u'0' && magnitude.find(u'.') >= 2) {
      magnitude.erase(0, 1);
    }
  } else {
    while (magnitude.size() >= 2 && magnitude[0] == u'0') magnitude.erase(0, 1);
  }
  if (fill && places > 0) {
    if (magnitude.find(u'.') == Text::npos) magnitude += u".";
    const std::size_t fraction = magnitude.size() - magnitude.find(u'.') - 1;
    magnitude.append(static_cast<std::size_t>(places) - fraction, u'0');
  }
  return sign + magnitude;
}

// The operation on magnitudes and its written step; gives the step's value
// and appends its lines.
Text RunStep(const Text& a, char16_t op, const Text& b, const Text& base, bool showPlace,
             bool showTally, const Text& waiting, LineWriter& out, WorkBudget* budget) {
  const Text fields = NormaliseOperation(a, Text(1, op), b);
  const std::size_t f1 = fields.find(u'#');
  const std::size_t f2 = fields.find(u'#', f1 + 1);
  const std::size_t f3 = fields.find(u'#', f2 + 1);
  const Text a1 = fields.substr(0, f1);
  const Text b1 = fields.substr(f1 + 1, f2 - f1 - 1);
  const Text op1 = fields.substr(f2 + 1, f3 - f2 - 1);
  const Text sign = fields.substr(f3 + 1, fields.size() - f3 - 2);
  const bool show = out.writing() && showPlace;
  if (show && (op1 != Text(1, op) || a1 != a || b1 != b)) {
    out.Write(sign + u"(" + Bracketed(a1) + op1 + Bracketed(b1) + u")=");
  }
  const Text place_list = BuildPlaceList(a1, b1, base);
  const Text flag_place = out.writing() && showPlace ? u"1" : u"0";
  const Text flag_tally = out.writing() && showTally ? u"1" : u"0";
  Text result;
  if (op1 == u"+") {
    result = AddStep(a1, b1, op1, sign, place_list, flag_place, flag_tally, base, waiting, budget);
  } else if (op1 == u"-") {
    result =
        SubtractStep(a1, b1, op1, sign, place_list, flag_place, flag_tally, base, waiting, budget);
  } else if (op1 == u"·") {
    result =
        MultiplyStep(a1, b1, op1, sign, place_list, flag_place, flag_tally, base, waiting, budget);
  } else {
    // Only sums, differences and products are evaluated; the division never
    // builds another operation, and the first operand then stands unchanged.
    return a;
  }
  const std::size_t blank = result.find(u' ');
  if (blank == Text::npos) return result;
  out.Append(TextView(result).substr(blank + 1));
  return result.substr(0, blank);
}

// The operands inside the group, as signed numbers (+(10) becomes +10), and
// the operators written after them.
void ReadOperands(const Text& r, const std::vector<Group>& children, std::vector<Text>& operands,
                  std::vector<char16_t>& operators) {
  for (const Group& child : children) {
    const char16_t sign = child.open > 0 ? r[child.open - 1] : u'+';
    operands.push_back(Joined(
        {TextView(&sign, 1), TextView(r).substr(child.open + 1, child.close - child.open - 1)}));
    const char16_t after = CharAt(r, static_cast<std::ptrdiff_t>(child.close) + 2);
    if (IsOneOf(after, kOperationSigns)) operators.push_back(after);
  }
}

// Reduces one group of the expression side, operation by operation, writing
// each new state of the side.
void ReduceGroup(Text& r, const Group& group, const std::vector<Group>& children, const Text& base,
                 long long places, bool showPlace, bool showTally, LineWriter& out,
                 WorkBudget* budget) {
  std::vector<Text> operands;
  std::vector<char16_t> operators;
  ReadOperands(r, children, operands, operators);
  const std::size_t start = group.open;
  std::size_t length = group.close - group.open + 1;
  const bool show = out.writing() && showPlace;
  bool last = false;
  while (!last) {
    // A group that holds no operation left stands for its first operand.
    Text value = operands.front();
    last =
        operands.size() < 2 || operators.empty() || operands.size() == 2 || operators.size() == 1;
    if (operands.size() >= 2 && !operators.empty()) {
      const Text a = operands[0];
      const Text b = operands[1];
      const char16_t op = operators.front();
      Text waiting;
      for (std::size_t k = 2; k < operands.size(); ++k) waiting += Bracketed(operands[k]) + u"#";
      if (show) {
        out.Write(Text());
        out.Write(u"+(" + Bracketed(a) + op + Bracketed(b) + u")=");
      }
      value = FormValue(RunStep(a, op, b, base, showPlace, showTally, waiting, out, budget), places,
                        last);
      if (show) {
        out.Write(value);
        out.Write(Text());
      }
      operands.erase(operands.begin(), operands.begin() + 2);
      operators.erase(operators.begin());
      operands.insert(operands.begin(), value);
    }
    Text replacement;
    if (last) {
      replacement = Bracketed(value);
    } else {
      replacement = u"(";
      for (std::size_t k = 0; k < operands.size(); ++k) {
        replacement += Bracketed(operands[k]);
        if (k < operators.size()) replacement += operators[k];
      }
      replacement += u")";
    }
    r.replace(start, length, replacement);
    length = replacement.size();
    out.WriteCounted(r);
  }
  // The group's sign and the sign of the value that replaced it merge.
  if (start >= 1 && IsSign(r[start - 1]) && IsSign(r[start])) {
    r.replace(start - 1, 2, r[start - 1] == r[start] ? u"+" : u"-");
    out.WriteCounted(r);
  }
}

}  // namespace

Evaluation EvaluateExpressionParts(const Text& equation, const Text& base, long long places,
                                   bool showPlaceCalculation, bool showTallyCalculation,
                                   bool writeLines, WorkBudget* budget) {
  if (places < 0) places = 0;
  const std::size_t equals = equation.find(u'=');
  const Text unknown = equation.substr(0, equals);
  Text r = equals == Text::npos ? Text() : equation.substr(equals + 1);
  LineWriter out(writeLines, budget);
  out.Write(unknown + u"=");
  out.Write(r + u"=");
  Group group;
  std::vector<Group> children;
  for (;;) {
    long long deepest = 0;
    ReadDecimal(DeepestLayer(u"()", r), deepest);
    if (deepest - 1 < 1 || !FindGroupToReduce(r, deepest - 1, group, children)) break;
    ReduceGroup(r, group, children, base, places, showPlaceCalculation, showTallyCalculation, out,
                budget);
  }
  return Evaluation{r, out.TakeLines(), out.count()};
}

Text EvaluateExpression(const Text& equation, const Text& base, const Text& places,
                        const Text& /*finalPlaces*/, const Text& showPlaceCalculation,
                        const Text& showTallyCalculation, WorkBudget* budget) {
  long long m = 0;
  ReadWholeNumber(places, m);
  const Evaluation evaluation = EvaluateExpressionParts(
      equation, base, m, showPlaceCalculation == u"1", showTallyCalculation == u"1", true, budget);
  return evaluation.value + u" " + evaluation.lines + u" " + DecimalText(evaluation.count);
}

}  // namespace jelk
