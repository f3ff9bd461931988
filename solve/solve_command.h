// The solve command: one equation from the input text to its outcome.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "messages/refusal.h"
#include "options/solve_options.h"
#include "solve/exactness.h"
#include "text/text.h"
#include "text/utf8_blocks.h"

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
  // The lines the output panel shows (kLines), in UTF-8, each followed by
  // "\n", in blocks of whole lines: their display form with the repetitive
  // lines removed, or the raw working-form lines when the option
  // keepOptionalSigns is "1". With a block sink (SolveEquation), the lines
  // after the head (the equation and its result) go to the sink instead, and
  // this holds the head alone: the panel shows it, then what the sink took.
  Utf8Blocks panel;
  // How exact the result is (kLines): the least exact of the values and
  // excluded values it states, the one the calculation computed among them;
  // a set of no number or of every number is exact, unless an approximate
  // value decided it.
  Exactness exactness;

  // The panel's text in one piece, and its lines one by one.
  std::string PanelText() const;
  std::vector<Text> Lines() const;

  static SolveOutcome Refused(Refusal refusal, Kind kind = Kind::kMessage);
};

// Removes every blank " " and nothing else.
Text RemoveBlanks(const Text& equation);

// The work one solve may do, counted in characters written and read (the
// display form's passes among them), in rows held by the steps (a fixed charge
// each, about their memory in characters) and in digit operations. A shown
// character costs about six units (written raw, read by the display form, and
// the rows behind it), so this ends a solve past about 15 million shown
// characters or some seconds of work: the product of two 16-digit numbers with
// every line shown (13 MB, 77 million units, about 100 MB of memory at its
// peak) solves, one of two 17-digit numbers (98 million) does not; every
// benchmark case fits.
inline constexpr std::uint64_t kSolveWorkBudget = 90'000'000;

// The longest equation solved, in characters after the blanks are removed. The
// window's equation field takes any length, and a longer equation ends with
// the budget's message before anything is built from it, so that a pasted
// equation of millions of characters costs little more memory than its own
// text; below it, the budget bounds what a solve holds.
inline constexpr std::size_t kLongestEquation = 32767;

// Past its work budget, or with an equation longer than kLongestEquation, a
// solve ends with the message that the calculation is too long.
//
// A sink takes the panel's lines block by block as they are written, so that
// a long solve never holds them all; when the solve ends with a message, what
// the sink took is not to be shown.
SolveOutcome SolveEquation(const Text& equation, const SolveOptions& options,
                           std::uint64_t workBudget = kSolveWorkBudget,
                           Utf8BlockSink* sink = nullptr);

}  // namespace jelk
