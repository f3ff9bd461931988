#include "solve/calculation.h"

#include <algorithm>
#include <utility>

#include "digits/digit_string.h"
#include "digits/signed_operation.h"
#include "division/division_step.h"
#include "options/option_table.h"
#include "solve/power_value.h"
#include "solve/result_forming.h"
#include "steps/operation_steps.h"
#include "text/bracket_table.h"
#include "text/notation.h"

namespace jelk {
namespace {

constexpr char16_t kNoResult[] = u"Ingen utfall.";
constexpr char16_t kNegativeRootMessage[] =
    u"I denne utgaven av jelkforskriften er det ikke mulig å nedhøye mottall.";
// Only a number side outside the working form's grammar gets this; the
// rearrangement never hands one over.
constexpr char16_t kUnreadableSideMessage[] =
    u"I denne utgaven av jelkforskriften kan ikke dette halvjelket regnes ut.";

// A child of the group being evaluated: +(12.5) is the sign "+" and the
// digits 12.5.
struct Operand {
  char16_t sign = u'+';
  Text digits;
};

// The group being evaluated: where its "(" stands in the number side, its
// current length, and its waiting operands with the operations between them.
struct Group {
  std::size_t open = 0;
  std::size_t length = 0;
  std::vector<Operand> operands;
  std::vector<char16_t> operations;
};

Text SignedNumber(const Operand& operand) { return operand.sign + operand.digits; }

bool IsNumberBody(TextView digits) {
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char16_t c) {
    return c == u'.' || SymbolValue(c) >= 0;
  });
}

char16_t SignProduct(char16_t a, char16_t b) { return a == b ? u'+' : u'-'; }

const char16_t* Heading(char16_t operation) {
  switch (operation) {
    case u'+':
      return u"Tillegging:";
    case u'-':
      return u"Fratrekking:";
    case u'·':
      return u"Ganging:";
    case u'/':
      return u"Opphøying:";
    case u'\\':
      return u"Nedhøying:";
    default:
      return nullptr;
  }
}

// Reads the children of the group whose "(" is brackets[k] into group; gives
// false when the group is not "(" followed by two or more signed number
// groups joined by operations and ")" (a group of one child would make no
// step and so never finish).
bool ReadGroup(const Text& n, const std::vector<Bracket>& brackets, std::size_t k, Group& group) {
  const long long layer = brackets[k].layer;
  group = Group();
  group.open = brackets[k].position - 1;
  std::size_t signAt = group.open + 1;  // where the next child's sign stands
  for (std::size_t j = k + 1; j < brackets.size(); ++j) {
    const Bracket& bracket = brackets[j];
    if (bracket.layer == layer) {  // the group's own ")", right after its last child
      group.length = bracket.position - group.open;
      return group.operands.size() >= 2 && bracket.position - 1 == signAt;
    }
    if (!bracket.opening || j + 1 >= brackets.size() || brackets[j + 1].opening) return false;
    const std::size_t open = bracket.position - 1;
    const std::size_t close = brackets[++j].position - 1;
    if (open != signAt + 1 || !IsOneOf(n[signAt], u"+-")) return false;
    const TextView digits = TextView(n).substr(open + 1, close - open - 1);
    if (!IsNumberBody(digits)) return false;
    if (!group.operands.empty()) group.operations.push_back(n[signAt - 1]);
    group.operands.push_back(Operand{n[signAt], Text(digits)});
    // The next child stands after one operation sign.
    if (close + 1 < n.size() && IsOneOf(n[close + 1], kOperationSigns)) {
      signAt = close + 2;
    } else {
      signAt = close + 1;
    }
  }
  return false;
}

// The parts of a text of fields each followed by separator.
std::vector<TextView> SplitFields(TextView text, char16_t separator) {
  std::vector<TextView> fields;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != TextView::npos;
       end = text.find(separator, start)) {
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (start < text.size()) fields.push_back(text.substr(start));
  return fields;
}

class Calculator {
 public:
  Calculator(const SolveOptions& options, WorkBudget* budget)
      : options_(options),
        budget_(budget),
        showPlaces_(IsOn(options, &SolveOptions::showPlaceCalculation)),
        showTallies_(IsOn(options, &SolveOptions::showTallyCalculation)),
        showApproximation_(IsOn(options, &SolveOptions::showApproximation)) {}

  Calculation Run(const Text& lastLine);

 private:
  struct Step {
    Text value;
    char16_t operation = u'+';  // after normalisation
  };

  // Evaluates the innermost group; false when the calculation ends here.
  bool EvaluateGroup(Group& group);
  bool EvaluateStep(const Group& group, std::size_t s, Step& step);
  bool FormResult(const Text& value, bool last, Text& formed);
  void PutBack(Group& group, std::size_t s, const Text& formed, bool last);
  Text WaitingOperands(const Group& group, std::size_t from) const;
  bool ShowsWork(char16_t operation) const {
    return operation == u':' ? showApproximation_ : showPlaces_;
  }

  void Write(Text line) {
    Spend(budget_, line.size() + 1);
    result_.lines.push_back(std::move(line));
  }
  // Writes a list of lines, each followed by "#", as the steps give them.
  void WriteList(TextView list) {
    for (TextView line : SplitFields(list, u'#')) Write(Text(line));
  }
  void WriteNumberSide() {
    Write(n_ + u"=");
    ++result_.count;
  }
  bool Fail(Calculation::Kind kind, Text message) {
    result_.kind = kind;
    result_.message = std::move(message);
    return false;
  }
  bool Refuse(Calculation::Kind kind, Refusal refusal) {
    return Fail(kind, Text(RefusalText(refusal)));
  }
  // Reads an option where it is first used; a text that does not read ends
  // the calculation with its refusal.
  bool Read(Text SolveOptions::*field, long long& number) {
    const OptionValue value = ReadOption(options_, field);
    if (!value.read) return Refuse(Calculation::Kind::kMessage, value.refusal);
    number = value.number;
    return true;
  }

  const SolveOptions& options_;
  WorkBudget* budget_;
  const bool showPlaces_;
  const bool showTallies_;
  const bool showApproximation_;
  Calculation result_;
  Text n_;  // the number side
};

Calculation Calculator::Run(const Text& lastLine) {
  const std::size_t equals = lastLine.find(u'=');
  if (equals == Text::npos) {
    Fail(Calculation::Kind::kMessage, kUnreadableSideMessage);
    return std::move(result_);
  }
  const Text xSide = lastLine.substr(0, equals);
  n_ = lastLine.substr(equals + 1);
  Write(xSide + u"=");
  Write(n_ + u"=");

  for (bool going = true; going;) {
    const std::vector<Bracket> brackets = FindBrackets(u"()", n_);
    long long deepest = 0;
    for (const Bracket& bracket : brackets) deepest = std::max(deepest, bracket.layer);
    if (deepest <= 1) break;
    // The first group of the layer above the deepest that has children.
    Group group;
    std::size_t k = 0;
    while (k < brackets.size() && !(brackets[k].opening && brackets[k].layer == deepest - 1 &&
                                    k + 1 < brackets.size() && brackets[k + 1].opening)) {
      ++k;
    }
    if (k == brackets.size() || !ReadGroup(n_, brackets, k, group)) {
      Fail(Calculation::Kind::kMessage, kUnreadableSideMessage);
      break;
    }
    going = EvaluateGroup(group);
  }
  if (result_.kind != Calculation::Kind::kDone) {
    result_.lines.clear();
    result_.count = 0;
    return std::move(result_);
  }
  result_.lines.back().pop_back();  // the last line loses its "="
  result_.resultLine = xSide + u"=" + result_.lines.back();
  return std::move(result_);
}

bool Calculator::EvaluateGroup(Group& group) {
  for (std::size_t s = 0; s + 1 < group.operands.size(); ++s) {
    const bool last = s + 2 == group.operands.size();
    Step step;
    if (!EvaluateStep(group, s, step)) return false;
    if (step.value == kNoResult) {
      // A group that goes on after a division by zero has no value either, so
      // the calculation ends at the first "Ingen utfall.".
      n_ = kNoResult;
      WriteNumberSide();
      return false;
    }
    Text formed;
    if (!FormResult(step.value, last, formed)) return false;
    if (ShowsWork(step.operation)) {
      Write(Bracketed(formed));
      Write(Text());
    }
    PutBack(group, s, formed, last);
  }
  return true;
}

bool Calculator::EvaluateStep(const Group& group, std::size_t s, Step& step) {
  const Text first = SignedNumber(group.operands[s]);
  const Text second = SignedNumber(group.operands[s + 1]);
  const char16_t op = group.operations[s];
  Text a = first;
  Text b = second;
  Text sign;
  step.operation = op;
  if (IsOneOf(op, u"+-·:")) {
    const Text normalised = NormaliseOperation(first, Text(1, op), second);
    const std::vector<TextView> parts = SplitFields(normalised, u'#');
    if (parts.size() < 4 || parts[2].size() != 1) {
      return Fail(Calculation::Kind::kMessage, kUnreadableSideMessage);
    }
    a = Text(parts[0]);
    b = Text(parts[1]);
    step.operation = parts[2].front();
    sign = Text(parts[3]);
  }
  const char16_t operation = step.operation;

  if ((showPlaces_ || showTallies_) && Heading(operation) != nullptr) {
    Write(Text());
    Write(Heading(operation));
  }
  if (showApproximation_ && operation == u':') {
    Write(Text());
    Write(u"Deling:");
  }
  if (ShowsWork(operation)) {
    Write(u"+(" + Bracketed(first) + op + Bracketed(second) + u")=");
    const bool changed = operation != op || a != first || b != second;
    if (operation != u'/' && operation != u'\\' && changed) {
      Write(sign + u"(" + Bracketed(a) + operation + Bracketed(b) + u")=");
    }
  }

  if (operation == u'/' || operation == u'\\') {
    if (operation == u'\\' && ReadFloatingValue(a) < 0) {
      return Fail(Calculation::Kind::kMessage, kNegativeRootMessage);
    }
    step.value = EvaluatePower(a, operation, b);
    return true;
  }

  // Read only where a step uses them, as the places are.
  long long unused = 0;
  if (!Read(&SolveOptions::intermediateBase, unused) || !Read(&SolveOptions::finalBase, unused)) {
    return false;
  }
  const Text placeList = BuildPlaceList(a, b, options_.finalBase);
  const Text waiting = WaitingOperands(group, s + 2);
  const Text operationText(1, operation);
  if (operation == u':') {
    QuotientOutcome quotient =
        DivideMagnitudes(a, b, operationText, sign, options_, result_.count, budget_);
    switch (quotient.kind) {
      case QuotientOutcome::Kind::kRefused:
        return Refuse(Calculation::Kind::kMessage, quotient.refusal);
      case QuotientOutcome::Kind::kStopped:
        return Refuse(Calculation::Kind::kStop, quotient.refusal);
      case QuotientOutcome::Kind::kValue:
        break;
    }
    result_.count = quotient.count;
    step.value = std::move(quotient.value);
    if (showApproximation_) WriteList(quotient.trail);
    return true;
  }

  const auto run = operation == u'+' ? AddStep : operation == u'-' ? SubtractStep : MultiplyStep;
  const Text result =
      run(a, b, operationText, sign, placeList, options_.showPlaceCalculation,
          options_.showTallyCalculation, options_.intermediateBase, waiting, budget_);
  const std::size_t blank = result.find(u' ');
  step.value = result.substr(0, blank);
  if (blank != Text::npos) WriteList(TextView(result).substr(blank + 1));
  return true;
}

bool Calculator::FormResult(const Text& value, bool last, Text& formed) {
  long long places = 0;
  if (!last) {
    if (!Read(&SolveOptions::intermediatePlaces, places)) return false;
    formed = FormIntermediateResult(value, places);
  } else {
    if (!Read(&SolveOptions::finalPlaces, places)) return false;
    formed = FormFinalResult(value, places, IsOn(options_, &SolveOptions::roundFinal));
  }
  if (formed.size() < 2 || !IsOneOf(formed.front(), u"+-")) {
    return Fail(Calculation::Kind::kMessage, kUnreadableSideMessage);
  }
  return true;
}

void Calculator::PutBack(Group& group, std::size_t s, const Text& formed, bool last) {
  Text replacement;
  if (last) {
    replacement = Bracketed(formed);
  } else {
    // The result becomes the first waiting operand.
    group.operands[s + 1] = Operand{formed.front(), formed.substr(1)};
    replacement = u"(";
    for (std::size_t i = s + 1; i < group.operands.size(); ++i) {
      replacement += Bracketed(SignedNumber(group.operands[i]));
      if (i < group.operations.size()) replacement.push_back(group.operations[i]);
    }
    replacement += u")";
  }
  n_.replace(group.open, group.length, replacement);
  group.length = replacement.size();
  WriteNumberSide();
  if (group.open >= 1 && IsOneOf(n_[group.open - 1], u"+-") && IsOneOf(n_[group.open], u"+-")) {
    n_.replace(group.open - 1, 2, 1, SignProduct(n_[group.open - 1], n_[group.open]));
    WriteNumberSide();
  }
}

Text Calculator::WaitingOperands(const Group& group, std::size_t from) const {
  Text waiting;
  for (std::size_t i = from; i < group.operands.size(); ++i) {
    waiting += Bracketed(SignedNumber(group.operands[i])) + u"#";
  }
  return waiting;
}

}  // namespace

Calculation Calculate(const Text& lastLine, const SolveOptions& options, WorkBudget* budget) {
  return Calculator(options, budget).Run(lastLine);
}

}  // namespace jelk
