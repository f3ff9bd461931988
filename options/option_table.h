// The options of a solve in one table: the field of SolveOptions, jelk-cli's
// name for it, the window's label, its default, how its text is read and the
// refusal when it does not read. The record's defaults, jelk-cli's arguments
// and help, the window's options area, the fuzz target and the robustness
// test all draw on it, and ReadSettings reads every option through ReadOption.
#pragma once

#include <span>
#include <string_view>

#include "messages/refusal.h"
#include "options/solve_options.h"
#include "text/text.h"

namespace jelk {

// The most places, up or down, that an option may ask for.
inline constexpr long long kMostPlaces = 100000;

enum class OptionKind {
  kFlag,         // a check box: "1" is on, anything else off
  kWholeNumber,  // a whole number from low to high, blanks around it allowed
  kPlaceLetter,  // the same, or one of the letters M, N, Å, I, V, W, X for a place
  kBase,         // the base symbol "A"; the window's field is disabled
};

struct OptionEntry {
  Text SolveOptions::*field;
  std::string_view flag;  // jelk-cli's option without "--"; empty for the base fields
  TextView label;         // the caption of the window's control
  TextView block;         // the heading of the window's block the control stands in
  TextView defaultText;
  OptionKind kind;
  long long low;
  long long high;
  Refusal refusal;        // when the text does not read (not for flags)
  std::string_view help;  // what jelk-cli's help says of it
};

// Every option, jelk-cli's in the order of its help first, then the two base
// fields.
std::span<const OptionEntry> OptionTable();

// The row of a field of SolveOptions.
const OptionEntry& OptionOf(Text SolveOptions::*field);

// The row of jelk-cli's option name (without "--"); null when no option has it.
const OptionEntry* FindOption(std::string_view flag);

// An option read from its text: its number (1 or 0 for a flag), or the
// refusal that says why it does not read.
struct OptionValue {
  long long number = 0;
  Refusal refusal = Refusal::kNone;

  bool Reads() const { return refusal == Refusal::kNone; }
};

OptionValue ReadOption(const OptionEntry& entry, TextView text);

// Whether a flag's text is on: "1" is, anything else is not.
bool ReadFlag(TextView text);

}  // namespace jelk
