#include "offers/option_offers.h"

#include <algorithm>
#include <string_view>

#include "options/solve_settings.h"
#include "solve/solve_command.h"

namespace jelk {
namespace {

// The options that the offers change, as numbers.
struct Places {
  long long count = 0;         // «Mengde arter»
  long long intermediate = 0;  // «Mengde tidelinger» of intermediate results
  long long smallest = 0;      // «Minsteart»
  long long largest = 0;       // «Størsteart»
};

struct PlaceField {
  Text SolveOptions::*field;
  long long Places::*place;
};

constexpr PlaceField kPlaceFields[] = {
    {&SolveOptions::placeCount, &Places::count},
    {&SolveOptions::intermediatePlaces, &Places::intermediate},
    {&SolveOptions::smallestPlace, &Places::smallest},
    {&SolveOptions::largestPlace, &Places::largest},
};

bool ReadPlaces(const SolveOptions& options, Places& places) {
  for (const PlaceField& f : kPlaceFields) {
    const OptionValue value = ReadOption(OptionOf(f.field), options.*f.field);
    if (!value.Reads()) return false;
    places.*f.place = value.number;
  }
  return true;
}

// The raise of places after which a probe that computes no more digits than
// the one before shows that places do not help.
constexpr long long kStuckStride = 16;

// A mend that would take the solve through its refusals many times over is
// none.
constexpr int kMostMends = 12;

bool IsApproximationRefusal(const SolveOutcome& outcome) {
  return outcome.kind != SolveOutcome::Kind::kLines &&
         (outcome.refusal == Refusal::kSmallestPlaceTooLarge ||
          outcome.refusal == Refusal::kLargestPlaceTooSmall ||
          outcome.refusal == Refusal::kTooFewIntermediatePlaces);
}

bool ShowsUncomputedDigits(const SolveOutcome& outcome) {
  return outcome.kind != SolveOutcome::Kind::kLines ||
         outcome.exactness.kind == Exactness::Kind::kDigitsNotComputed;
}

// The value nearest `from`, one `step` (+1 or −1) after another up to
// `limit`, at which holds() is true, for a holds() that stays true further
// on once it is: first by doubling strides, then by halving the last one.
// False when it does not hold at the limit.
template <typename Holds>
bool Nearest(long long from, long long step, long long limit, Holds holds, long long& found) {
  long long failed = from;
  for (long long stride = 1;; stride *= 2) {
    const long long room = (limit - from) * step;
    if (room <= 0) return false;
    const long long candidate = from + step * std::min(stride, room);
    if (holds(candidate)) {
      found = candidate;
      break;
    }
    if (candidate == limit) return false;
    failed = candidate;
  }
  while ((found - failed) * step > 1) {
    const long long middle = failed + (found - failed) / 2;
    (holds(middle) ? found : failed) = middle;
  }
  return true;
}

class UnreadBlocks final : public Utf8BlockSink {
 public:
  void Take(std::string_view) override {}
};

// Solves the equation with the places of the search, and checks an offer by
// the solve the front end will run.
class OfferSearch {
 public:
  OfferSearch(const Text& equation, const SolveOptions& options, const Places& start)
      : equation_(equation), options_(options), start_(start) {}

  // The outcome with the calculation hidden: the values, the refusals and
  // how exact the result is do not depend on what is shown.
  SolveOutcome Quiet(const Places& places) const {
    SolveOptions quiet = WithChanges(options_, Changes(places));
    for (Text SolveOptions::*shown :
         {&SolveOptions::showPlaceCalculation, &SolveOptions::showTallyCalculation,
          &SolveOptions::showApproximation, &SolveOptions::showOverview}) {
      quiet.*shown = u"0";
    }
    return SolveEquation(equation_, quiet);
  }

  // The solve the front end runs with the changes, its lines unkept.
  SolveOutcome AsShown(const Places& places) const {
    UnreadBlocks unread;
    return SolveEquation(equation_, WithChanges(options_, Changes(places)), kSolveWorkBudget,
                         &unread);
  }

  // The options whose number differs from the start, written as whole numbers.
  std::vector<OptionChange> Changes(const Places& places) const {
    std::vector<OptionChange> changes;
    for (const OptionEntry& entry : OptionTable()) {
      for (const PlaceField& f : kPlaceFields) {
        if (entry.field == f.field && places.*f.place != start_.*f.place) {
          changes.push_back(OptionChange{&entry, DecimalText(places.*f.place)});
        }
      }
    }
    return changes;
  }

 private:
  const Text& equation_;
  const SolveOptions& options_;
  Places start_;
};

OptionOffer Refused(OfferRefusal refusal) {
  OptionOffer offer;
  offer.refusal = refusal;
  return offer;
}

bool HasPowerOrRoot(const Text& equation) { return equation.find_first_of(u"/\\") != Text::npos; }

// Raises the number of places and the intermediate places alike, by doubling
// strides, until every shown digit is computed; gives the raise. The
// intermediate places keep room for the places that way.
OfferRefusal FindRaise(const OfferSearch& search, const Places& start, const Text& equation,
                       long long computed, long long& raise) {
  for (long long stride = 1;; stride *= 2) {
    Places p = start;
    p.count += stride;
    p.intermediate += stride;
    if (p.count > kMostPlaces || p.intermediate > kMostPlaces) return OfferRefusal::kOutsideRanges;
    const SolveOutcome probe = search.Quiet(p);
    if (probe.kind != SolveOutcome::Kind::kLines) {
      return probe.refusal == Refusal::kTooLong ? OfferRefusal::kTooLong
                                                : OfferRefusal::kOutsideRanges;
    }
    if (!ShowsUncomputedDigits(probe)) {
      raise = stride;
      return OfferRefusal::kNone;
    }
    // Eight places more that compute no more digits: something else limits
    // them, a power or root, or a group's result cut at its shown places.
    // (Fewer may meet a run of zeros of the true value.)
    if (probe.exactness.limitedByPowers) return OfferRefusal::kPowerDigits;
    if (stride >= kStuckStride && probe.exactness.computedDigits <= computed) {
      return HasPowerOrRoot(equation) ? OfferRefusal::kPowerDigits : OfferRefusal::kOutsideRanges;
    }
    computed = probe.exactness.computedDigits;
  }
}

// Checks the places found by the solve the front end will run.
OptionOffer Checked(const OfferSearch& search, const Places& places, bool moreDigits) {
  const SolveOutcome shown = search.AsShown(places);
  if (shown.kind != SolveOutcome::Kind::kLines && shown.refusal == Refusal::kTooLong) {
    return Refused(OfferRefusal::kTooLong);
  }
  if (moreDigits ? ShowsUncomputedDigits(shown) : IsApproximationRefusal(shown)) {
    return Refused(OfferRefusal::kOutsideRanges);
  }
  OptionOffer offer;
  offer.changes = search.Changes(places);
  return offer;
}

// Mends one refusal of the approximation in places, by the rule its message
// states, as little as it can; false when no value within the range does.
template <typename Mended>
bool Mend(Refusal refusal, Places& places, Mended mended) {
  const auto trying = [&](long long Places::*place) {
    return [&places, place, &mended](long long value) {
      Places p = places;
      p.*place = value;
      return mended(p);
    };
  };
  long long value = 0;
  switch (refusal) {
    case Refusal::kSmallestPlaceTooLarge:
      if (!Nearest(places.smallest, -1, -kMostPlaces, trying(&Places::smallest), value)) break;
      places.smallest = value;
      return true;
    case Refusal::kLargestPlaceTooSmall:
      if (!Nearest(places.largest, 1, kMostPlaces, trying(&Places::largest), value)) break;
      places.largest = value;
      return true;
    default:  // kTooFewIntermediatePlaces: more intermediate places, or else fewer places
      if (Nearest(places.intermediate, 1, kMostPlaces, trying(&Places::intermediate), value)) {
        places.intermediate = value;
        return true;
      }
      if (!Nearest(places.count, -1, 1, trying(&Places::count), value)) break;
      places.count = value;
      return true;
  }
  return false;
}

}  // namespace

OptionOffer OfferMoreDigits(const Text& equation, const SolveOptions& options) {
  Places start;
  if (!ReadPlaces(options, start)) return Refused(OfferRefusal::kNotSolved);
  const OfferSearch search(equation, options, start);
  const SolveOutcome now = search.Quiet(start);
  if (now.kind != SolveOutcome::Kind::kLines) return Refused(OfferRefusal::kNotSolved);
  if (!ShowsUncomputedDigits(now)) return Refused(OfferRefusal::kNothingToCompute);
  if (now.exactness.limitedByPowers) return Refused(OfferRefusal::kPowerDigits);
  long long raise = 0;
  const OfferRefusal refusal =
      FindRaise(search, start, equation, now.exactness.computedDigits, raise);
  if (refusal != OfferRefusal::kNone) return Refused(refusal);

  const auto computesAll = [&search](const Places& p) {
    return !ShowsUncomputedDigits(search.Quiet(p));
  };
  // The fewest places with room enough, then whether the intermediate places
  // need to change at all, and if so, how little.
  Places best = start;
  best.intermediate += raise;
  if (!computesAll(best)) {
    const auto withCount = [&](long long count) {
      Places p = best;
      p.count = count;
      return computesAll(p);
    };
    Nearest(start.count, 1, start.count + raise, withCount, best.count);
  }
  Places asIs = best;
  asIs.intermediate = start.intermediate;
  if (best.count != start.count && computesAll(asIs)) return Checked(search, asIs, true);
  const auto withIntermediate = [&](long long intermediate) {
    Places p = best;
    p.intermediate = intermediate;
    return computesAll(p);
  };
  Nearest(start.intermediate, 1, start.intermediate + raise, withIntermediate, best.intermediate);
  return Checked(search, best, true);
}

OptionOffer OfferRefusalFix(const Text& equation, const SolveOptions& options) {
  Places places;
  if (!ReadPlaces(options, places)) return Refused(OfferRefusal::kNotApproximationRefusal);
  const OfferSearch search(equation, options, places);
  SolveOutcome now = search.Quiet(places);
  if (!IsApproximationRefusal(now)) return Refused(OfferRefusal::kNotApproximationRefusal);
  for (int mends = 0; IsApproximationRefusal(now); ++mends) {
    if (mends == kMostMends) return Refused(OfferRefusal::kOutsideRanges);
    const Refusal refusal = now.refusal;
    const auto mended = [&search, refusal](const Places& p) {
      const SolveOutcome outcome = search.Quiet(p);
      return outcome.kind == SolveOutcome::Kind::kLines || outcome.refusal != refusal;
    };
    if (!Mend(refusal, places, mended)) return Refused(OfferRefusal::kOutsideRanges);
    now = search.Quiet(places);
  }
  return Checked(search, places, false);
}

SolveOptions WithChanges(SolveOptions options, const std::vector<OptionChange>& changes) {
  for (const OptionChange& change : changes) options.*(change.option->field) = change.text;
  return options;
}

Text ChangesSentence(const std::vector<OptionChange>& changes) {
  Text sentence;
  for (std::size_t k = 0; k < changes.size(); ++k) {
    if (k > 0) sentence += k + 1 == changes.size() ? u" og " : u", ";
    const OptionEntry& option = *changes[k].option;
    sentence += Text(u"«") + Text(option.label) + u"» under «" + Text(option.block) +
                u"» settes til " + changes[k].text;
  }
  if (!sentence.empty()) sentence += u".";
  return sentence;
}

TextView OfferRefusalText(OfferRefusal refusal) {
  switch (refusal) {
    case OfferRefusal::kNone:
      return u"";
    case OfferRefusal::kNothingToCompute:
      return u"Alle sifrene i utfallet er regnet ut.";
    case OfferRefusal::kNotSolved:
      return u"Jelket blir ikke løst med disse valgene.";
    case OfferRefusal::kNotApproximationRefusal:
      return u"Meldingen kommer ikke av valgene for tilnærmingen.";
    case OfferRefusal::kPowerDigits:
      return u"Opphøying og nedhøying regnes ut med 15 sifre, så flere sifre kan ikke regnes ut.";
    case OfferRefusal::kOutsideRanges:
      return u"Ingen verdier innenfor grensene for valgene hjelper her.";
    case OfferRefusal::kTooLong:
      return u"Med valgene som trengs, blir utregningen for lang.";
  }
  return u"";
}

}  // namespace jelk
