// The solution set of an equation as typed. The rearrangement undoes each
// operation of the x side on the number side, which is right only where the
// operation can be undone: x·0, x:0, 0:x, x/0 and x\0 cannot, a power or root
// set equal to a negative number may have no solution, and an even power has
// two, the root and its negative. The reader follows the rearrangement pass by
// pass, carries each value of the x side through the passes as a number side
// of its own, evaluates what a pass needs (the moved operands, a number side
// so far) in the calculation's own arithmetic, and states the set where the
// calculation's one value would not. A value it writes back into a number
// side keeps its error, so that each value it states is as exact as the
// calculation of that value alone would find it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "messages/refusal.h"
#include "options/solve_settings.h"
#include "solve/calculation.h"
#include "solve/exactness.h"
#include "solve/rearrangement.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

struct SolutionSet {
  enum class Kind {
    kCalculated,  // the calculation's value is the solution
    kValues,      // numbers, and the calculation's value when withCalculated
    kNone,        // "Ingen utfall."
    kEvery,       // "Alle tall."
    kEveryBut,    // "Alle tall utenom " the numbers joined by " og " "."
    kRefused,     // the set cannot be stated, or working it out was refused
  };

  Kind kind = Kind::kCalculated;
  // kValues: the values besides the calculation's; kEveryBut: the excluded
  // values. Signed numbers, each formed as a result.
  std::vector<Text> numbers;
  bool withCalculated = false;       // kValues
  Refusal refusal = Refusal::kNone;  // kRefused
  bool stopped = false;              // kRefused by the division step's stop
  // A root of a negative number that the calculation meets on the way to its
  // value, which then has none: the value it follows is not in the set.
  std::optional<RootWithoutValue> rootWithoutValue;
  // How exact the set is beside the calculation's value (all but kRefused):
  // the least exact of the numbers it states, and approximate where a value
  // that decided which numbers those are (a zero, a sign, a value or none)
  // was approximate.
  Exactness exactness;
};

// The result line that states the set, given the calculation's own result
// line (+(x)= and its value): one value, as the calculation writes it; two or
// more ascending, +(x)=-(3.000) eller x=+(3.000); "Ingen utfall.", "Alle
// tall." or "Alle tall utenom " the excluded values ascending, joined by " og ".
Text SolutionSetLine(const SolutionSet& set, const Text& calculatedLine);

class SolutionSetReader : public PassObserver {
 public:
  // The reader's evaluations count against a budget of their own, so that the
  // budget of the solve, and with it every outcome, stays as it was.
  SolutionSetReader(const SolveSettings& settings, std::uint64_t workBudget);

  void Began(const Text& numberSide) override;
  PassValues Moved(const PassMove& move) override;
  void Negated() override;

  // The set, once the rearrangement has ended.
  SolutionSet Result();

 private:
  // What the passes leave of the values that the x side may take.
  enum class Mode {
    kValues,   // the values in values_; none when it is empty
    kEvery,    // every value, but those of the exclusions
    kFailed,   // deciding the set was refused
    kUnknown,  // an evaluation was refused while the calculation's value was
               // the one value: the calculation's own outcome stands
  };
  // How a pass ends for one value of its x side.
  enum class Outcome { kGoesOn, kTwo, kNone, kEvery, kEveryButZero, kFailed };
  // A number side with the errors of its number groups from the left, for
  // the values written back into it; empty while every number is exact.
  struct Side {
    Text text;
    std::vector<FoundError> numbers;
  };
  // A pass with its moved operands evaluated.
  struct ValuedPass;
  enum class Evaluation { kValue, kNoValue, kFailed };

  Evaluation EvaluateMoved(const PassMove& move, ValuedPass& valued);
  bool FollowShown(const ValuedPass& pass);
  Side SideAfter(const ValuedPass& pass, const Side& side, bool negativeBase = false) const;
  Outcome MoveValue(const ValuedPass& pass, Side& side, Side& second);
  Outcome Decided(Outcome outcome, bool onExactValues);
  void NoteDecision(const FoundError& noValue);
  // Number sides after a pass: what became of the first, whether one became
  // every value (kEvery, kEveryButZero; kGoesOn when none did) or failed.
  struct SidesMoved {
    std::vector<Side> sides;
    Outcome first = Outcome::kNone;
    Outcome every = Outcome::kGoesOn;
    bool failed = false;
  };
  SidesMoved MoveSides(const ValuedPass& pass, const std::vector<Side>& sides);
  bool MoveValues(const ValuedPass& pass);
  Outcome MoveEvery(const ValuedPass& pass);
  void MoveExclusions(const ValuedPass& pass);
  void BecomeNone();
  void Fail();
  bool Evaluate(const Side& side, SideValue& value);
  bool Collapse(Side& side, SideValue& value);
  bool FormValues(const std::vector<Side>& sides, std::vector<Text>& numbers);
  SolutionSet StateSet();

  const SolveSettings& settings_;
  WorkBudget budget_;
  Mode mode_ = Mode::kValues;
  bool began_ = false;
  // The number side that the calculation evaluates, which the lines of the
  // rearrangement follow (its evaluated parts written as values), while the
  // reader can still evaluate it.
  Side shown_;
  bool followsShown_ = false;
  // kValues: the number sides of the values (evaluated parts written as
  // values); the first is shown_'s when firstIsShown_.
  std::vector<Side> values_;
  bool firstIsShown_ = false;
  // kEvery: the number sides of the values x may not take.
  std::vector<Side> exclusions_;
  // The least exact of the numbers formed so far, and whether a value that
  // decided the set was approximate.
  Exactness exactness_;
  bool decidedOnApproximation_ = false;
  SideValue failure_;
  std::optional<RootWithoutValue> rootWithoutValue_;
};

}  // namespace jelk
