#include "options/option_table.h"

#include <algorithm>
#include <iterator>

#include "text/notation.h"

namespace jelk {
namespace {

using O = SolveOptions;
using K = OptionKind;
using R = Refusal;

constexpr TextView kIntermediate = u"Utfallsart ved mellomregning:";
constexpr TextView kFinal = u"Utfallsart til utfall ved siste regning:";
constexpr TextView kApproximation = u"Tilnærming ved deling:";
constexpr TextView kShown = u"Visning:";

constexpr OptionEntry kOptions[] = {
    {&O::intermediatePlaces, "intermediate-places", u"Mengde tidelinger", kIntermediate, u"3",
     K::kWholeNumber, 0, kMostPlaces, R::kIntermediatePlaces,
     "fractional places of intermediate results"},
    {&O::finalPlaces, "final-places", u"Mengde tidelinger", kFinal, u"3", K::kWholeNumber, 0,
     kMostPlaces, R::kFinalPlaces, "fractional places of each group's last result"},
    {&O::largestPlace, "largest-place", u"Størsteart", kApproximation, u"20", K::kWholeNumber,
     -kMostPlaces, kMostPlaces, R::kLargestPlace, "largest place of a quotient's approximation"},
    {&O::smallestPlace, "smallest-place", u"Minsteart", kApproximation, u"-2", K::kPlaceLetter,
     -kMostPlaces, kMostPlaces, R::kSmallestPlace,
     "smallest place, or one of M N Å I V W X for the places 3 down to -3"},
    {&O::placeCount, "place-count", u"Mengde arter", kApproximation, u"3", K::kWholeNumber, 1,
     kMostPlaces, R::kPlaceCount, "number of places of a quotient"},
    {&O::roundApproximation, "round-approximation", u"Avrunding", kApproximation, u"0", K::kFlag, 0,
     1, R::kNone, "round a quotient by one extra place"},
    {&O::roundFinal, "round-final", u"Avrunding", kFinal, u"0", K::kFlag, 0, 1, R::kNone,
     "round each group's last result"},
    {&O::showPlaceCalculation, "show-place-calculation", u"Vis regning om stikktall", kShown, u"1",
     K::kFlag, 0, 1, R::kNone, "show the calculation of digits at their places"},
    {&O::showTallyCalculation, "show-tally-calculation", u"Vis regning om opphavstall", kShown,
     u"1", K::kFlag, 0, 1, R::kNone, "show the calculation of single digits by strokes"},
    {&O::showApproximation, "show-approximation", u"Vis regning ved tilnærming", kShown, u"0",
     K::kFlag, 0, 1, R::kNone, "show the approximation of quotients"},
    {&O::showOverview, "show-overview", u"Vis oppløsing av jelk", kShown, u"0", K::kFlag, 0, 1,
     R::kNone, "end with the overview of the equation's parts"},
    {&O::keepOptionalSigns, "keep-optional-signs", u"Valgfrie tegn i oversikten", kShown, u"0",
     K::kFlag, 0, 1, R::kNone, "show every line with all its signs and parentheses"},
    {&O::intermediateBase, "", u"Grunntall", kIntermediate, kBaseSymbol, K::kBase, 0, 0,
     R::kIntermediateBase, ""},
    {&O::finalBase, "", u"Grunntall", kFinal, kBaseSymbol, K::kBase, 0, 0, R::kFinalBase, ""},
};

// The places that the letters of the smallest place stand for: M is 3, N 2,
// and so on down to X, -3.
constexpr TextView kPlaceLetters = u"MNÅIVWX";

bool ReadPlaceLetter(TextView text, long long& place) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == TextView::npos || first != text.find_last_not_of(u' ')) return false;
  const std::size_t at = kPlaceLetters.find(text[first]);
  if (at == TextView::npos) return false;
  place = 3 - static_cast<long long>(at);
  return true;
}

// Every field of SolveOptions has exactly one row, so that OptionOf always
// finds one.
constexpr bool EveryFieldOnce() {
  for (std::size_t i = 0; i < std::size(kOptions); ++i) {
    for (std::size_t j = i + 1; j < std::size(kOptions); ++j) {
      if (kOptions[i].field == kOptions[j].field) return false;
    }
  }
  return std::size(kOptions) * sizeof(Text) == sizeof(SolveOptions);
}
static_assert(EveryFieldOnce());

}  // namespace

SolveOptions::SolveOptions() {
  for (const OptionEntry& entry : kOptions) this->*entry.field = Text(entry.defaultText);
}

std::span<const OptionEntry> OptionTable() { return kOptions; }

const OptionEntry& OptionOf(Text SolveOptions::*field) {
  return *std::find_if(std::begin(kOptions), std::end(kOptions),
                       [field](const OptionEntry& entry) { return entry.field == field; });
}

const OptionEntry* FindOption(std::string_view flag) {
  if (flag.empty()) return nullptr;
  for (const OptionEntry& entry : kOptions) {
    if (entry.flag == flag) return &entry;
  }
  return nullptr;
}

OptionValue ReadOption(const OptionEntry& entry, TextView text) {
  OptionValue value;
  bool reads = true;
  switch (entry.kind) {
    case OptionKind::kFlag:
      value.number = ReadFlag(text) ? 1 : 0;
      return value;
    case OptionKind::kBase:
      reads = text == entry.defaultText;
      break;
    case OptionKind::kPlaceLetter:
      if (ReadPlaceLetter(text, value.number)) return value;
      [[fallthrough]];
    case OptionKind::kWholeNumber:
      reads = ReadWholeNumber(text, value.number) && value.number >= entry.low &&
              value.number <= entry.high;
      break;
  }
  if (!reads) value.refusal = entry.refusal;
  return value;
}

bool ReadFlag(TextView text) { return text == u"1"; }

}  // namespace jelk
