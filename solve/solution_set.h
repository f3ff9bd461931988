// The solution set of an equation as typed. The rearrangement undoes each
// operation of the x side on the number side, which is right only where the
// operation can be undone: x·0, x:0, 0:x, x/0 and x\0 cannot, and a power or
// root set equal to a negative number may have no solution. The reader follows
// the rearrangement pass by pass, evaluates what such a pass needs (the moved
// operand, the number side so far) in the calculation's own arithmetic, and
// states the set where the calculation's value would not.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "messages/refusal.h"
#include "options/solve_settings.h"
#include "solve/calculation.h"
#include "solve/rearrangement.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

struct SolutionSet {
  enum class Kind {
    kCalculated,  // the calculation's value is the solution
    kNone,        // "Ingen utfall."
    kEvery,       // "Alle tall."
    kEveryBut,    // "Alle tall utenom " excluded "."
    kRefused,     // the set cannot be stated, or working it out was refused
  };

  Kind kind = Kind::kCalculated;
  Text excluded;                     // kEveryBut: a signed number, formed as a result
  Refusal refusal = Refusal::kNone;  // kRefused
  bool stopped = false;              // kRefused by the division step's stop
  std::optional<RootWithoutValue> rootWithoutValue;  // kNone by a root that has no value
};

// The result line for a set that the calculation's value does not state.
Text SolutionSetLine(const SolutionSet& set);

class SolutionSetReader : public PassObserver {
 public:
  // The reader's evaluations count against a budget of their own, so that the
  // budget of the solve, and with it every outcome, stays as it was.
  SolutionSetReader(const SolveSettings& settings, std::uint64_t workBudget);

  void Began(const Text& numberSide) override;
  void Moved(const PassMove& move) override;
  void Negated() override;

  // The set, once the rearrangement has ended.
  SolutionSet Result();

 private:
  // What a pass leaves of the values that the x side may take.
  enum class Mode {
    kValue,    // one value: the number side, its evaluated parts written as values
    kNone,     // none
    kEvery,    // every value, but those of the exclusions
    kFailed,   // deciding the set was refused
    kUnknown,  // an evaluation was refused before anything was decided
  };
  // How a pass ends for a number side followed by its value.
  enum class Outcome { kGoesOn, kNone, kEvery, kEveryButZero, kFailed };

  Outcome MoveValue(const PassMove& move, Text& side,
                    std::optional<RootWithoutValue>* rootWithoutValue);
  Outcome MoveEvery(const PassMove& move);
  void MoveExclusions(const PassMove& move);
  bool Evaluate(const Text& side, Text& value);
  bool MovedValue(const PassMove& move, Text& value);
  bool Collapse(Text& side, Text& value);

  const SolveSettings& settings_;
  WorkBudget budget_;
  Mode mode_ = Mode::kValue;
  bool began_ = false;
  Text side_;
  // In kEvery: the number sides (followed by value from the pass that made
  // them) whose values x may not take.
  std::vector<Text> exclusions_;
  SideValue failure_;
  std::optional<RootWithoutValue> rootWithoutValue_;
};

}  // namespace jelk
