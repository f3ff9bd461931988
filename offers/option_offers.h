// The options a front end offers beside a solve: those that compute every
// digit the result shows ("Regn ut flere sifre"), and those that solve an
// equation the approximation of a quotient refused ("Løs med disse valgene").
// Each is found by solving with the calculation hidden, and checked by one
// solve with every option as given but the changed ones, so that an offer is
// never a solve past the work budget.
#pragma once

#include <vector>

#include "options/option_table.h"
#include "options/solve_options.h"
#include "text/text.h"

namespace jelk {

// One option set to a new text, as the options area then shows it.
struct OptionChange {
  const OptionEntry* option = nullptr;  // its field, jelk-cli name and window label
  Text text;

  bool operator==(const OptionChange&) const = default;
};

// Why nothing is offered.
enum class OfferRefusal {
  kNone,
  kNothingToCompute,         // every digit the result shows is computed already
  kNotSolved,                // the equation is not solved with these options
  kNotApproximationRefusal,  // the solve is not refused by the approximation's options
  kPowerDigits,              // powers and roots are computed to 15 digits only
  kOutsideRanges,            // no values within the options' ranges do it
  kTooLong,                  // the options that do it make the calculation too long
};

struct OptionOffer {
  // The fewest options changed, in the order of the option table; empty when
  // refused.
  std::vector<OptionChange> changes;
  OfferRefusal refusal = OfferRefusal::kNone;

  bool Offers() const { return refusal == OfferRefusal::kNone; }
};

// The fewest changes of «Mengde arter» and «Mengde tidelinger» under
// «Utfallsart ved mellomregning:», each raised as little as it can be, after
// which every digit the result shows is computed.
OptionOffer OfferMoreDigits(const Text& equation, const SolveOptions& options);

// For an equation refused with "Minstearten valgt for tilnærmingen er for
// stor." (the smallest place goes down), "Størstearten valgt for tilnærmingen
// er for liten." (the largest place goes up) or "Det må minst være like mange
// tidelinger …" (the intermediate places go up or, failing that, the number
// of places down): the fewest changes, each as small as it can be, after which
// the solve is refused by none of them. Each refusal met on the way is mended
// in turn.
OptionOffer OfferRefusalFix(const Text& equation, const SolveOptions& options);

// The options with the changes made.
SolveOptions WithChanges(SolveOptions options, const std::vector<OptionChange>& changes);

// The changes in a sentence for the message box or the line under the field:
// «Mengde arter» under «Tilnærming ved deling:» settes til 5.
Text ChangesSentence(const std::vector<OptionChange>& changes);

// Why nothing is offered, in a sentence; empty for kNone.
TextView OfferRefusalText(OfferRefusal refusal);

}  // namespace jelk
