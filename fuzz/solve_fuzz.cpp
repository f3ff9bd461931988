// Fuzzes the solve command: the input is the equation and then the option
// texts, one a line, in the order of jelk-cli's options and then the two base
// fields; a field that is not given keeps its default. Every outcome must be well formed, and the
// panel is built from its lines as the window and jelk-cli build it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/solve_command.h"
#include "solve/display_form.h"

namespace {

constexpr std::size_t kMostPanelCharacters = 1'000'000;

// The option fields in the order the input gives them.
jelk::Text* Field(jelk::SolveOptions& o, std::size_t i) {
  jelk::Text* const fields[] = {
      &o.intermediatePlaces,   &o.finalPlaces,        &o.largestPlace, &o.smallestPlace,
      &o.placeCount,           &o.roundApproximation, &o.roundFinal,   &o.showPlaceCalculation,
      &o.showTallyCalculation, &o.showApproximation,  &o.showOverview, &o.keepOptionalSigns,
      &o.intermediateBase,     &o.finalBase,
  };
  return i < std::size(fields) ? fields[i] : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const jelk::Text equation = jelk::FromUtf8(input.substr(0, end));
  jelk::SolveOptions options;
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  for (std::size_t i = 0; !input.empty(); ++i) {
    jelk::Text* field = Field(options, i);
    if (field == nullptr) break;
    const std::size_t stop = input.find('\n');
    *field = jelk::FromUtf8(input.substr(0, stop));
    input = stop == std::string_view::npos ? std::string_view() : input.substr(stop + 1);
  }

  const jelk::SolveOutcome outcome = jelk::SolveEquation(equation, options);
  if (outcome.kind != jelk::SolveOutcome::Kind::kLines) {
    if (outcome.message.empty() || !outcome.lines.empty()) std::abort();
    return 0;
  }
  if (outcome.lines.size() < 9 || outcome.lines.front() != u"Jelk:") std::abort();
  // The display form reads every character a few dozen times: on the largest
  // outputs that alone takes longer than the timeout under the sanitizers,
  // and what it could do wrong shows on short lines as well.
  std::size_t characters = 0;
  for (const jelk::Text& line : outcome.lines) characters += line.size();
  if (characters < kMostPanelCharacters &&
      jelk::BuildPanelLines(outcome.lines, outcome.keepOptionalSigns ? u"1" : u"0").empty()) {
    std::abort();
  }
  return 0;
}
