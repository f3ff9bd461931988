// The calculation: the number side of the last rearrangement line evaluated
// group by group, innermost first, two operands at a time, every state of the
// number side written as a line.
#pragma once

#include <vector>

#include "messages/refusal.h"
#include "options/solve_settings.h"
#include "solve/exactness.h"
#include "text/line_sink.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

struct Calculation {
  enum class Kind {
    kDone,     // lines, count and result line
    kMessage,  // the run ends with the refusal's message
    kStop,     // the division step stopped with its own refusal
  };

  Kind kind = Kind::kDone;
  std::vector<Text> lines;           // the calculation list, unless it went to a sink;
                                     // its last line is the value of x
  long long count = 0;               // "Mengde regninger"
  Text resultLine;                   // the x side, "=" and the last line
  Refusal refusal = Refusal::kNone;  // kMessage, kStop: why; a side outside the
                                     // working form's grammar is kUnreadableSide
  Exactness exactness;               // kDone: how exact the value of x is
};

// A root that undoes an even power of x set equal to a negative number, such
// as (-4)\2 for x/2=-4: the equation has no solution, so the root gives
// "Ingen utfall." where any other root of a negative number is refused.
struct RootWithoutValue {
  Text radicand;
  Text index;
};

// Evaluates the number side of a line +(x)=N. Every line written is spent on
// the budget by its length; the steps spend their own work. With a sink the
// lines go there as they are written (all of them, also when the calculation
// ends with a refusal) instead of into the result.
Calculation Calculate(const Text& lastLine, const SolveSettings& settings,
                      WorkBudget* budget = nullptr,
                      const RootWithoutValue* rootWithoutValue = nullptr, LineSink* sink = nullptr);

// How exact a value is that an evaluation found: how far it may lie from the
// true value, and what made it inexact, as the calculation follows it.
struct FoundError {
  ValueError error;
  bool byPower = false;   // a power or root, computed to 15 digits
  bool byPlaces = false;  // a quotient approximated, or a result cut at its places

  bool IsExact() const { return error.IsExact(); }
};

// The value of a number side, evaluated as the calculation evaluates it but
// writing nothing: kDone with a signed number or "Ingen utfall." as value, or
// the refusal or stop that ended it.
struct SideValue {
  Calculation::Kind kind = Calculation::Kind::kDone;
  Text value;
  Refusal refusal = Refusal::kNone;
  // kDone: the value's error; for "Ingen utfall.", inexact where an operand
  // without a value was inexact, so that the true one may have had a value.
  FoundError found;
  // kDone: how exact the value is as a result, formed to the final places:
  // classified where it was formed, from the value before forming.
  Exactness exactness;
};

// numberErrors holds the error of each number group of the side from the
// left, for values that an earlier evaluation found and that were written
// back into it; empty when every number is as typed. The value's error is
// then what the calculation would find evaluating the parts themselves.
SideValue EvaluateSide(Text side, const SolveSettings& settings, WorkBudget* budget,
                       const std::vector<FoundError>& numberErrors = {});

}  // namespace jelk
