// The solve command: one equation from the input text to its outcome.
#pragma once

#include <cstdint>
#include <vector>

#include "messages/refusal.h"
#include "options/solve_options.h"
#include "text/text.h"

namespace jelk {

struct SolveOutcome {
  enum class Kind {
    kMessage,  // a broken rule or a case the solver does not handle
    kStop,     // the division step stopped with its own message
    kLines,    // the output lines for the panel
  };

  Kind kind = Kind::kLines;
  // The message to show once in the "Feilmelding" box (kMessage and kStop),
  // and the refusal it is.
  Text message;
  Refusal refusal = Refusal::kNone;
  // The raw output lines, in working-form notation (kLines).
  std::vector<Text> lines;
  // Whether the panel shows the raw lines instead of their display form.
  bool keepOptionalSigns = false;

  static SolveOutcome Refused(Refusal refusal, Kind kind = Kind::kMessage);
};

// The lines the output panel shows for an outcome of lines: their display form
// with repeated lines removed, or the raw lines when the optional signs are kept.
std::vector<Text> ShownLines(const SolveOutcome& outcome);

// Removes every blank " " and nothing else.
Text RemoveBlanks(const Text& equation);

// The work one solve may do, counted in characters written and read, in rows
// held by the steps (by their memory, in characters) and in digit operations:
// at most about 100 MB of lines or rows and a few seconds of work, above what
// any benchmark case needs.
inline constexpr std::uint64_t kSolveWorkBudget = 50'000'000;

// Past its work budget a solve ends with the message that the calculation is
// too long.
SolveOutcome SolveEquation(const Text& equation, const SolveOptions& options,
                           std::uint64_t workBudget = kSolveWorkBudget);

}  // namespace jelk
