// Fuzzes the solve command: the input is the equation and then the option
// texts, one a line, in the order of the option table (jelk-cli's options,
// then the two base fields); a field that is not given keeps its default.
// Every outcome must be well formed: the solve builds the panel's lines as the
// window and jelk-cli show them. The equation is also read as school
// notation: refused with a reason, or translated into text that passes the
// seventeen checks; and the line under the field is written from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "checks/check_equation.h"
#include "options/option_table.h"
#include "school/reading.h"
#include "school/school_notation.h"
#include "solve/solve_command.h"

namespace {

// A fiftieth of a solve's budget: the fuzzer meets the budget's end at
// as many points of a solve and runs many more inputs a second. The largest
// outputs of the whole budget are tested end to end.
constexpr std::uint64_t kFuzzWorkBudget = jelk::kSolveWorkBudget / 50;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  const jelk::Text equation = jelk::FromUtf8(input.substr(0, end));
  jelk::SolveOptions options;
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  for (const jelk::OptionEntry& option : jelk::OptionTable()) {
    if (input.empty()) break;
    const std::size_t stop = input.find('\n');
    options.*option.field = jelk::FromUtf8(input.substr(0, stop));
    input = stop == std::string_view::npos ? std::string_view() : input.substr(stop + 1);
  }

  const jelk::SchoolTranslation translation = jelk::TranslateSchoolNotation(equation);
  if (translation.Translated() ? jelk::CheckEquation(translation.jelkForm) != jelk::Refusal::kNone
                               : translation.Reason().empty()) {
    std::abort();
  }
  const jelk::Reading reading = jelk::ReadTyped(equation);
  if ((reading.kind == jelk::Reading::Kind::kNone) != jelk::ReadingAsMathMl(reading).empty() ||
      (reading.kind == jelk::Reading::Kind::kNone) != jelk::ReadingAsRichText(reading).empty()) {
    std::abort();
  }

  const jelk::SolveOutcome outcome = jelk::SolveEquation(equation, options, kFuzzWorkBudget);
  if (outcome.kind != jelk::SolveOutcome::Kind::kLines) {
    if (outcome.message.empty() || !outcome.panel.Empty()) std::abort();
    return 0;
  }
  const std::vector<jelk::Text> lines = outcome.Lines();
  if (lines.size() < 9 || lines.front() != u"Jelk:") std::abort();
  return 0;
}
