// The bound on the work of one solve: lines written and digit operations done
// are counted against one fixed budget, so that no input can make a solve run
// for ever or fill the machine's memory. The count is deterministic.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace jelk {

// Thrown when a solve has used up its budget; the solve command catches it and
// reports the run as too long.
class WorkBudgetExceeded : public std::runtime_error {
 public:
  WorkBudgetExceeded() : std::runtime_error("work budget exceeded") {}
};

class WorkBudget {
 public:
  explicit WorkBudget(std::uint64_t limit) : remaining_(limit) {}

  // Counts units of work; throws WorkBudgetExceeded once the budget is spent.
  void Spend(std::uint64_t units) {
    if (units > remaining_) {
      remaining_ = 0;
      throw WorkBudgetExceeded();
    }
    remaining_ -= units;
  }

  std::uint64_t Remaining() const { return remaining_; }

 private:
  std::uint64_t remaining_;
};

// Spends on an optional budget: routines called outside a solve have none.
inline void Spend(WorkBudget* budget, std::uint64_t units) {
  if (budget != nullptr) budget->Spend(units);
}

}  // namespace jelk
